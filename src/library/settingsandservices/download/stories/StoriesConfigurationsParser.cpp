/*
 * Checks a story on the device by walking the tree in its metadata file with a visitor that
 * gathers errors, and reports them both as an event and as a result.
 */
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/JsonFile.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoriesConfigurationsParser>();

} // namespace

StoriesConfigurationsParser::StoriesConfigurationsParser(Ref<IFileManager> fileManager,
                                                         Ref<IStoriesDirectories> directories,
                                                         Ref<IStoryTreeWalker> walker)
    : LocalContentList(std::move(fileManager), ContentListFile::STORIES_KEY), _directories(std::move(directories)),
      _walker(std::move(walker))
{}

std::vector<ValidationError> StoriesConfigurationsParser::storyValidation(const std::string& storyName)
{
    LOGGER.debug("Validating story's dynamic tree for story: {0}", storyName);
    ValidationStoryVisitor visitor(_directories, storyName);
    // The visitor gets the file manager before the walk starts, as its checks run during the walk.
    visitor.setFilesManager(fileManager());
    _walker->walk(readJsonFile(fileManager()->resolvePath(_directories->relativePathForStoryMetadataFile(storyName))),
                  visitor);
    // The event is raised once however many errors there are: three errors give one event and a
    // result of three. Its listener runs before the caller has the result.
    if (visitor.errors().empty())
        LOGGER.debug("No errors found in story's dynamic tree");
    else
        _failedEvent.invoke(ERROR_FILE_VALIDATION_FAILED);
    return visitor.errors();
}

} // namespace lunko
