/*
 * Turns a downloaded story's JSON document into linked nodes that can be played. The document is
 * read from the device, walked once by a validator, and walked a second time by a builder only if
 * the validator found no errors. An `Error` from any of these steps reaches the caller as an
 * `UnplayableStoryError`, after the list of stories has been updated where the server holds the
 * story. The parser keeps no result between calls.
 */
#include "library/modules/storiesmode/parse/StoryParser.h"

#include "library/modules/storiesmode/parse/DynamicToStaticStoryVisitor.h"
#include "library/modules/storiesmode/parse/ValidationStoryVisitor.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/JoinTexts.h"
#include "library/util/JsonFile.h"
#include "runtime/core/Error.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoryParser>();

} // namespace

StoryParser::StoryParser(Ref<IStoryTreeWalker> treeWalker, Ref<IFileManager> fileManager,
                         Ref<IStoriesDirectories> storiesDirectories, Ref<IStoriesConfigurationsParser> storiesList)
    : _treeWalker(std::move(treeWalker)), _fileManager(std::move(fileManager)),
      _storiesDirectories(std::move(storiesDirectories)), _storiesList(std::move(storiesList))
{}

Ref<VideoNode> StoryParser::storyForStoryName(const std::string& storyName) const
{
    LOGGER.debug("Loading story: {0}", storyName);
    // Declared outside the `try` so that the handler still sees what validation collected before
    // it threw. It stays empty if the document could not even be read.
    std::vector<std::string> missingFiles;
    try {
        return parse(storyName, missingFiles);
    } catch (const Error& error) {
        if (!_storiesList->isStoryOnServer(storyName)) {
            LOGGER.warning("Story {0} cannot be played, and the server does not hold it: {1}", storyName, error.what());
        } else {
            LOGGER.warning("Story {0} cannot be played, and is fetched again at the next start: {1}", storyName,
                           error.what());
            // Has to come before the throw below, since nothing after that runs.
            _storiesList->forgetStory(storyName, missingFiles);
        }
        throw UnplayableStoryError(error.what(), error.id());
    }
}

Ref<VideoNode> StoryParser::parse(const std::string& storyName, std::vector<std::string>& missingFiles) const
{
    LOGGER.debug("Loading metadata for story: {0}", storyName);
    const nlohmann::json document = readJsonFile(_fileManager->resolvePath(
        _storiesDirectories->absolutePathForStory(storyName) + _storiesDirectories->metadataFileName()));
    // Throws on a document with errors, so the builder gets only documents that passed.
    validate(document, storyName, missingFiles);

    LOGGER.debug("Building static story from dynamic tree");
    DynamicToStaticStoryVisitor builder;
    _treeWalker->walk(document, builder);
    return builder.staticStoryTree();
}

void StoryParser::validate(const nlohmann::json& document, const std::string& storyName,
                           std::vector<std::string>& missingFiles) const
{
    LOGGER.debug("Validating story's dynamic tree");
    ValidationStoryVisitor validator(_storiesDirectories, storyName);
    validator.setFilesManager(_fileManager);
    _treeWalker->walk(document, validator);
    // Copied out before the errors are looked at: the throw below would otherwise leave the caller
    // with an empty list and nothing to forget.
    missingFiles = validator.missingFiles();
    if (!validator.errors().empty())
        throw Error(substitute("Story Parser: story: {0} validation found errors: {1}", storyName,
                               joinTexts(validator.errors())));
    LOGGER.debug("No errors found in story's dynamic tree");
}

} // namespace lunko
