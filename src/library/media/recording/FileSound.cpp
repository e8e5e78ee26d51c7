/*
 * Streams a mono recording from its file in blocks, so that a playback holds one block of samples
 * at a time. A playback asks for frames, takes them from its block, and fetches the next block
 * through the sound when that one is used up. The file and its read position belong to the sound,
 * so playbacks of the same sound continue from one shared place.
 */
#include "library/media/recording/FileSound.h"

#include "library/media/recording/MicFile.h"

#include <algorithm>

namespace lunko {

namespace {

// A multiple of a sample's four bytes, so a full block splits no sample: 8192 bytes are 2048
// samples, about 46 ms of voice.
constexpr int BLOCK_BYTES = 8192;

} // namespace

class FileSound::Playback final : public SampleSource {
public:
    explicit Playback(Ref<FileSound> sound) : _sound(std::move(sound)) {}

    std::size_t read(std::span<StereoFrame> frames) override
    {
        std::size_t filled = 0;
        for (; filled < frames.size() && hasSample(); ++filled, ++_next)
            frames[filled] = {_block[_next], _block[_next]};
        return filled;
    }

private:
    bool hasSample()
    {
        // Holds before the first read too, since 0 equals the size of the empty block. After the
        // end it holds on each call, and readBlock goes on returning nothing.
        if (_next == _block.size()) {
            _block = _sound->readBlock();
            _next = 0;
        }
        return !_block.empty();
    }

    Ref<FileSound> _sound;
    std::vector<float> _block;
    std::size_t _next = 0;
};

void FileSound::loadMicFile(Ref<IFile> file)
{
    _file = std::move(file);
    const std::string url = _file->url();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole url becomes the
    // name.
    _name = url.substr(url.rfind('/') + 1);
}

std::unique_ptr<SampleSource> FileSound::open()
{
    return std::make_unique<Playback>(refTo(this));
}

std::vector<float> FileSound::readBlock()
{
    if (!_file)
        return {};
    Bytes bytes;
    _file->readBytes(bytes, 0, std::min(_file->bytesAvailable(), BLOCK_BYTES));
    std::vector<float> block = micfile::decode(bytes);
    // A remainder of one to three bytes also decodes to nothing and ends the sound. Clearing _file
    // makes later calls return at the top.
    if (block.empty())
        std::exchange(_file, nullptr)->close();
    return block;
}

} // namespace lunko
