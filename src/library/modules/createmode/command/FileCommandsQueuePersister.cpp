/*
 * Keeps the story as one JSON text in a single file, and remembers in memory whether the last
 * write failed. While it did, reading throws, so an older text still on disk is not passed off as
 * the new story.
 */
#include "library/modules/createmode/command/FileCommandsQueuePersister.h"

#include "library/modules/createmode/command/CommandJSONSerializer.h"
#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {
const auto LOGGER = LogManager::getLogger<FileCommandsQueuePersister>();
}

void FileCommandsQueuePersister::serializeCommandsQueue(const CommandsQueue& queue)
{
    // Set anew by each write, so one success after a failure makes the story readable again.
    _hasWriteFailed = !_fileManager->saveStringTo(_serializer->serializeCommandsList(queue.rawArray()), FILE_NAME);
    if (_hasWriteFailed)
        LOGGER.error("Failed to write the story to {0}", FILE_NAME);
}

CommandsQueue FileCommandsQueuePersister::getWorkingCommandsQueue()
{
    return CommandsQueue::fromRawArray(_serializer->deserializeCommandsList(getCommandsFile()));
}

Bytes FileCommandsQueuePersister::getCommandsFile()
{
    if (_hasWriteFailed)
        throw IoError("The last story was not written");
    auto text = _fileManager->loadStringFromFile(FILE_NAME, IFileManager::TEXT_FILE_EXTENSION);
    if (!text)
        throw IoError(substitute("Failed to read the story from {0}", FILE_NAME));
    return std::move(*text);
}

} // namespace lunko
