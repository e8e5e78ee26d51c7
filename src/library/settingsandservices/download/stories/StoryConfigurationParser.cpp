#include "library/settingsandservices/download/stories/StoryConfigurationParser.h"

#include "library/modules/storiesmode/parse/StoryDocument.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/JsonFile.h"
#include "library/util/PlainName.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoryConfigurationParser>();

} // namespace

void StoryFilesTreeVisitor::visitVideoNode(const nlohmann::json& clip)
{
    const std::string name = requiredText(clip, StoryDocument::VIDEO);
    if (!isPlainName(name))
        return;
    _fileNames.videoFileNames.push_back(name + ".mp4");
    _fileNames.soundEffectsFileNames.push_back(name + ".mp3");
    if (!StoryDocument::isAudioDisabled(clip))
        _fileNames.videoNarrationFileNames.push_back(narrationFileName(name));
}

void StoryFilesTreeVisitor::visitChoiceNode(const nlohmann::json& choice)
{
    if (const std::string name = requiredText(choice, StoryDocument::AUDIO); isPlainName(name))
        _fileNames.transitionNarrationsFileNames.push_back(narrationFileName(name));
}

std::string StoryFilesTreeVisitor::narrationFileName(const std::string& name) const
{
    return substitute("{0}_{1}.mp3", name, _languageCode);
}

StoryFileNames StoryConfigurationParser::storyConfiguration(const FileHandle& file) const
{
    LOGGER.debug("Loading metadata for story");
    const nlohmann::json story = readJsonFile(file);
    LOGGER.debug("Building static story from dynamic tree");
    StoryFilesTreeVisitor visitor(*_languages);
    _walker->walk(story, visitor);
    return visitor.fileNames();
}

} // namespace lunko
