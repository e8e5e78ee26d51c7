#pragma once

#include "library/util/manager/File.h"
#include "runtime/sound/Sound.h"

#include <vector>

namespace lunko {

/// A voice recording (see MicFile.h), read as it plays. It plays once through: a playback that is stopped leaves the
/// file at the place reached, and after the end the file is closed and the sound is spent.
class FileSound final : public Sound {
public:
    void loadMicFile(Ref<IFile> file);

    std::string name() const override { return _name; }
    std::unique_ptr<SampleSource> open() override;

private:
    class Playback;

    /// Empty at the end.
    std::vector<float> readBlock();

    Ref<IFile> _file;
    std::string _name;
};

} // namespace lunko
