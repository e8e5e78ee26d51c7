#pragma once

#include "library/media/recording/FileSound.h"
#include "library/modules/createmode/command/CommandsQueue.h"

namespace lunko {

/// Makes the one created story out of the commands that it is sent, and hands those on to its executer. The story is
/// two files: the commands, which stay until the next story, and the voice, which goes when the recorder is destroyed.
class ICreatedStoryRecorder : public virtual ICommandsExecuter {
public:
    /// The story that was written last, read anew. Throws when there is none, or when it is damaged.
    virtual CommandsQueue getCommandsQueue() = 0;

    /// Throws until the recording has finished.
    virtual Ref<FileSound> getRecordedSound() = 0;

    /// Deletes the voice, so that another can be recorded. Throws while recording.
    virtual void discardStory() = 0;

    /// The two files as they are. Each throws IoError when its file is missing.
    virtual Bytes getRecordSoundFile() = 0;
    virtual Bytes getCommandsFile() = 0;

    virtual bool isRecording() const = 0;
};

class ICreatedTutorialStoryRecorder : public virtual ICreatedStoryRecorder {};

} // namespace lunko
