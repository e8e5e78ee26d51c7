/*
 * Checks each node that a tree walk hands over and collects the errors instead of stopping at the
 * first, so that one walk reports them together. The three visit methods combine two tests, one
 * for a field that has a value and one for a file that exists, and both report through the same
 * method. A file manager has to be set before the walk starts. Results add up over the visitor's
 * life, so each story needs a new one.
 */
#include "library/modules/storiesmode/parse/ValidationStoryVisitor.h"

#include "library/modules/storiesmode/parse/StoryDocument.h"
#include "library/modules/storiesmode/play/StoryNodes.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "library/util/PlainName.h"

#include <nlohmann/json.hpp>

namespace lunko {
namespace {

using nlohmann::json;

const auto LOGGER = LogManager::getLogger<ValidationStoryVisitor>();

} // namespace

// Copies the node, so the error stays usable after the document is gone. Copies of the error share
// that one node.
ValidationError::ValidationError(const json& node, std::string message)
    : _node(std::make_shared<const json>(node)), _message(std::move(message))
{}

std::string ValidationError::toString() const
{
    return substitute("{0} {1}", _message, StoryDocument::describe(*_node));
}

ValidationStoryVisitor::ValidationStoryVisitor(Ref<IStoriesDirectories> storiesDirectories, std::string storyName)
    : _storiesDirectories(std::move(storiesDirectories)), _storyName(std::move(storyName))
{}

void ValidationStoryVisitor::visitVideoNode(const json& clip)
{
    testField(clip, StoryDocument::VIDEO);
    // The clip and its narration go by the same name, in different directories. A clip with both
    // files absent therefore adds two errors and two missing files.
    testFile(clip, StoryDocument::VIDEO, &IStoriesDirectories::absolutePathForStoryVideo);
    if (!StoryDocument::isAudioDisabled(clip))
        testFile(clip, StoryDocument::VIDEO, &IStoriesDirectories::absolutePathForStoryAudio);
}

void ValidationStoryVisitor::visitChoiceNode(const json& choice)
{
    testField(choice, StoryDocument::AUDIO);
    testFile(choice, StoryDocument::AUDIO, &IStoriesDirectories::absolutePathForStoryOption);
    testField(choice, StoryDocument::OPTIONS);
    // The test for emptiness has to come first, because indexing an empty constant array is
    // undefined.
    if (const json& options = StoryDocument::optionsOf(choice); options.empty() || !StoryDocument::isSet(options[0]))
        addError(choice, "No options for choice node");
}

void ValidationStoryVisitor::visitOptionNode(const json& option)
{
    // `NEXT` is required here, unlike for a clip, so a branch can end only at a clip and never at
    // an option.
    for (const char* key : {StoryDocument::FIGURE, StoryDocument::LOCATION, StoryDocument::NEXT, StoryDocument::EVENT})
        testField(option, key);
    const std::string event = StoryDocument::textOf(option, StoryDocument::EVENT);
    if (event != OptionNode::EVENT_TYPE_ATTACH && event != OptionNode::EVENT_TYPE_DETACH)
        addError(option,
                 substitute("Event type error: expected '{0}' or '{1}' but was '{2}' for node dynamic object {3}",
                            OptionNode::EVENT_TYPE_ATTACH, OptionNode::EVENT_TYPE_DETACH, event, option.dump()));
}

void ValidationStoryVisitor::testField(const json& node, const char* key)
{
    const json& value = StoryDocument::valueOf(node, key);
    // An empty array counts as no value, like the values that `isSet` rejects.
    if (!StoryDocument::isSet(value) || value == json::array())
        addError(node, substitute("Expected field '{0}' is null or empty string", key));
}

void ValidationStoryVisitor::testFile(const json& node, const char* key, PathOfFile pathOfFile)
{
    Ensure::isNotNull(_filesManager, "File manager needs to be set");
    const std::string name = StoryDocument::textOf(node, key);
    // Checked before a path is composed, because the directories throw on a name that is not
    // plain, which would end the walk. Such a name is reported as an error, but it has no path and
    // so does not join the missing files.
    const bool hasPath = isPlainName(name);
    const std::string file = hasPath ? ((*_storiesDirectories).*pathOfFile)(_storyName, name) : name;
    if (hasPath && _filesManager->fileExists(file))
        return;
    if (hasPath)
        _missingFiles.push_back(file);
    addError(node, "File not found: " + file);
}

void ValidationStoryVisitor::addError(const json& node, std::string message)
{
    // Logs before the next line moves the message away.
    LOGGER.error("Validation Story Visitor: found error: {0}", message);
    _errors.emplace_back(node, std::move(message));
}

} // namespace lunko
