/*
 * Provides the sounds that the mixer plays, from a file or as plain silence. The two ways to a
 * file differ only in how they find its path. That a file cannot be read may show when the sound
 * is made or when a playback is opened; both report the error through giveUp, which clears
 * _isReadable. From then on each playback gets Silence without another try at the file.
 */
#include "runtime/sound/Sound.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/storage/Storage.h"
#include "runtime/video/MediaDecoder.h"

#include <algorithm>
#include <filesystem>

namespace lunko {
namespace {

/// Long enough that a screen which says a missing line again and again does not spin.
class Silence final : public SampleSource {
public:
    std::size_t read(std::span<StereoFrame> frames) override
    {
        const std::size_t count = std::min(frames.size(), _left);
        std::ranges::fill(frames.first(count), StereoFrame{});
        _left -= count;
        return count;
    }

private:
    // A quarter of a second, 11025 frames. As Silence does not override rewind, it plays for one
    // round whatever the play count.
    std::size_t _left = SAMPLE_RATE / 4;
};

class EncodedSound final : public Sound {
public:
    explicit EncodedSound(std::string path) : _path(std::move(path))
    {
        // This overload does not throw, so a path that cannot be examined counts as missing too.
        if (std::error_code ignored; !std::filesystem::is_regular_file(_path, ignored))
            giveUp(IoError("The sound " + _path + " is missing"));
    }

    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    std::string name() const override { return _path.substr(_path.rfind('/') + 1); }

    std::unique_ptr<SampleSource> open() override
    {
        try {
            if (_isReadable)
                return runtime().media().openSound(_path);
        } catch (const IoError& error) {
            // The file was there when the sound was made but could not be opened now.
            giveUp(error);
        }
        return std::make_unique<Silence>();
    }

private:
    void giveUp(const IoError& error)
    {
        _isReadable = false;
        runtime().loop().reportLater(error);
    }

    std::string _path;
    bool _isReadable = true;
};

class SilentSound final : public Sound {
public:
    explicit SilentSound(std::string name) : _name(std::move(name)) {}

    std::string name() const override { return _name; }
    std::unique_ptr<SampleSource> open() override { return std::make_unique<Silence>(); }

private:
    std::string _name;
};

} // namespace

Ref<Sound> Sound::fromFile(std::string_view urlOrPath)
{
    return make<EncodedSound>(Storage::nativePathOf(urlOrPath));
}

Ref<Sound> Sound::fromPackage(std::string_view name)
{
    return make<EncodedSound>(runtime().package().nativePath(std::string(name) + ".mp3"));
}

Ref<Sound> Sound::silence(std::string name)
{
    return make<SilentSound>(std::move(name));
}

} // namespace lunko
