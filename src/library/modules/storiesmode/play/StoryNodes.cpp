/*
 * Holds the playable form of a story: a clip points to its choice, a choice to its options, and an
 * option to the clip that follows. An event goes to the choice, which asks its options in order
 * and returns the first clip offered. Nodes receive what they lead to at construction, so a story
 * is built from its last clips back to its first.
 */
#include "library/modules/storiesmode/play/StoryNodes.h"

#include "library/util/LowerCase.h"

namespace lunko {

VideoNode::VideoNode(std::string videoName, bool audioDisabled, Ref<ChoiceNode> nextChoiceNode)
    : _videoName(std::move(videoName)), _audioDisabled(audioDisabled), _nextChoiceNode(std::move(nextChoiceNode))
{}

std::string VideoNode::toString() const
{
    std::string text = "{VideoNode: videoName=" + _videoName;
    // The last clip of a branch has no choice and prints its name alone. Otherwise only the
    // choice's audio name is added, so the text does not unfold the rest of the story.
    if (_nextChoiceNode)
        text += substitute(", audioDisabled={0}, nextChoiceNode.audioName={1}", _audioDisabled,
                           _nextChoiceNode->audioName());
    return text + "}";
}

// Lower-cased once here, so that each comparison has to convert only the event.
OptionNode::OptionNode(std::string_view figureAlias, std::string_view locationAlias, std::string_view eventType,
                       Ref<VideoNode> nextVideoNode)
    : _figureAlias(toLowerCase(figureAlias)), _locationAlias(toLowerCase(locationAlias)),
      _eventType(toLowerCase(eventType)), _nextVideoNode(std::move(nextVideoNode))
{}

Ref<VideoNode> OptionNode::nextVideoNodeForStoryEvent(const StoryEvent& event) const
{
    // All three have to match: "Fox", "Barn", "ATTACH" fits an option for "fox", "barn", "attach",
    // but not one for "detach".
    const bool matches = toLowerCase(event.figureAlias()) == _figureAlias &&
                         toLowerCase(event.locationAlias()) == _locationAlias &&
                         toLowerCase(event.eventType()) == _eventType;
    return matches ? _nextVideoNode : nullptr;
}

std::string OptionNode::toString() const
{
    return "{OptionNode: figure=" + _figureAlias + ", location=" + _locationAlias + ", eventType=" + _eventType +
           ", nextVideoNode.videoName=" + (_nextVideoNode ? _nextVideoNode->videoName() : "null") + "}";
}

ChoiceNode::ChoiceNode(std::string audioName, std::vector<Ref<OptionNode>> options)
    : _audioName(std::move(audioName)), _options(std::move(options))
{}

Ref<VideoNode> ChoiceNode::nextVideoNodeForStoryEvent(const StoryEvent& event) const
{
    // The first option that gives a clip wins, so order decides between duplicates. An option that
    // matches but has no next clip is passed over like one that does not match.
    for (const Ref<OptionNode>& option : _options)
        if (Ref<VideoNode> next = option->nextVideoNodeForStoryEvent(event))
            return next;
    return nullptr;
}

std::string ChoiceNode::toString() const
{
    std::string options;
    for (const Ref<OptionNode>& option : _options)
        options += (options.empty() ? "" : ",") + option->toString();
    return "{ChoiceNode: audioName=" + _audioName + ", options:[" + options + "]}";
}

} // namespace lunko
