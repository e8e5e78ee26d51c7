#pragma once

#include "library/modules/storiesmode/play/StoryEvent.h"
#include "runtime/core/Object.h"

#include <vector>

namespace lunko {

class ChoiceNode;

/// A node of a story's tree. It never changes, and owns the nodes below it.
class IStoryNode : public virtual Object {};

/// A clip.
class VideoNode final : public IStoryNode {
public:
    VideoNode(std::string videoName, bool audioDisabled, Ref<ChoiceNode> nextChoiceNode);

    const std::string& videoName() const { return _videoName; }
    /// Whether the clip has no narration.
    bool audioDisabled() const { return _audioDisabled; }
    /// None when the clip ends the story.
    const Ref<ChoiceNode>& nextChoiceNode() const { return _nextChoiceNode; }

    std::string toString() const;

private:
    std::string _videoName;
    bool _audioDisabled;
    Ref<ChoiceNode> _nextChoiceNode;
};

/// One way on from a choice. Letter case never decides a match.
class OptionNode final : public IStoryNode {
public:
    static constexpr const char* EVENT_TYPE_ATTACH = StoryEvent::EVENT_TYPE_ATTACH;
    static constexpr const char* EVENT_TYPE_DETACH = StoryEvent::EVENT_TYPE_DETACH;

    OptionNode(std::string_view figureAlias, std::string_view locationAlias, std::string_view eventType,
               Ref<VideoNode> nextVideoNode);

    // In lower case.
    const std::string& figureAlias() const { return _figureAlias; }
    const std::string& locationAlias() const { return _locationAlias; }
    const std::string& eventType() const { return _eventType; }
    const Ref<VideoNode>& nextVideoNode() const { return _nextVideoNode; }

    /// None when the event is another one.
    Ref<VideoNode> nextVideoNodeForStoryEvent(const StoryEvent& event) const;

    std::string toString() const;

private:
    std::string _figureAlias;
    std::string _locationAlias;
    std::string _eventType;
    Ref<VideoNode> _nextVideoNode;
};

/// The question that follows a clip.
class ChoiceNode final : public IStoryNode {
public:
    ChoiceNode(std::string audioName, std::vector<Ref<OptionNode>> options);

    const std::string& audioName() const { return _audioName; }
    const std::vector<Ref<OptionNode>>& options() const { return _options; }

    /// The clip of the first option that matches, or none.
    Ref<VideoNode> nextVideoNodeForStoryEvent(const StoryEvent& event) const;

    std::string toString() const;

private:
    std::string _audioName;
    std::vector<Ref<OptionNode>> _options;
};

} // namespace lunko
