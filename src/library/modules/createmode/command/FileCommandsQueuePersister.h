#pragma once

#include "library/modules/createmode/command/CommandsQueue.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

class CommandJSONSerializer;

/// Keeps the commands of the one created story.
class ICommandsQueuePersister : public virtual Object {
public:
    /// Replaces the story. When that fails there is none until the next is written: the old commands do not belong to
    /// the new voice.
    virtual void serializeCommandsQueue(const CommandsQueue& queue) = 0;

    /// Read anew on each call. Throws when there is no story, or when it is damaged.
    virtual CommandsQueue getWorkingCommandsQueue() = 0;

    /// Throws IoError when there is no story.
    virtual Bytes getCommandsFile() = 0;
};

class FileCommandsQueuePersister final : public ICommandsQueuePersister {
public:
    static constexpr const char* FILE_NAME = "stories/record/commands";

    FileCommandsQueuePersister(Ref<CommandJSONSerializer> serializer, Ref<IFileManager> fileManager)
        : _serializer(std::move(serializer)), _fileManager(std::move(fileManager))
    {}

    void serializeCommandsQueue(const CommandsQueue& queue) override;
    CommandsQueue getWorkingCommandsQueue() override;
    Bytes getCommandsFile() override;

private:
    Ref<CommandJSONSerializer> _serializer;
    Ref<IFileManager> _fileManager;
    bool _hasWriteFailed = false;
};

} // namespace lunko
