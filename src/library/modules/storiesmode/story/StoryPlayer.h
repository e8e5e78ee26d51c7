#pragma once

#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/storiesmode/parse/StoryParser.h"
#include "library/modules/storiesmode/story/StoryView.h"
#include "library/util/ClassToHandlerMapper.h"

namespace lunko {

/// Walks one story at a time: a clip, then its choice, which waits for as long as it takes for a board event that one
/// of its options names, then that option's clip.
class IStoryPlayer : public virtual Object {
public:
    /// Throws for a story that cannot be played, and then changes nothing.
    virtual void playStory(const std::string& storyName) = 0;
    virtual void finishStoryImmediately() = 0;
    /// Ignored unless a choice is waiting.
    virtual void handleStoryEvent(const StoryEvent& event) = 0;
    /// However the story has ended.
    virtual SingleEvent<>& storyFinishedEvent() = 0;
    /// Treats the clip as ended.
    virtual void skipVideo() = 0;
    /// Stops a clip's picture and sounds, and goes no further.
    virtual void stop() = 0;
};

class StoryPlayer final : public IStoryPlayer {
public:
    StoryPlayer(Ref<IStoryView> view, Ref<IStoryParser> parser, Ref<IAnalyticsService> analyticsService);

    void playStory(const std::string& storyName) override;
    void finishStoryImmediately() override { finishStory("Story.Skip"); }
    void handleStoryEvent(const StoryEvent& event) override;
    SingleEvent<>& storyFinishedEvent() override { return _storyFinishedEvent; }
    void skipVideo() override { onVideoFinished(); }
    void stop() override;

private:
    void gotoVideoNode(const Ref<VideoNode>& clip);
    void gotoChoiceNode(const Ref<ChoiceNode>& choice);
    void onVideoFinished();
    void finishStory(const std::string& analyticsEvent);

    Ref<IStoryView> _view;
    Ref<IStoryParser> _parser;
    Ref<IAnalyticsService> _analyticsService;
    ClassToHandlerMapper<IStoryNode> _nodeHandlers;

    std::string _storyName;
    Ref<VideoNode> _currentClip;
    Ref<ChoiceNode> _currentChoice;
    SingleEvent<> _storyFinishedEvent;
};

class IStoryPlayerProvider : public virtual Object {
public:
    virtual Ref<IStoryPlayer> create(Ref<IStoryView> view) const = 0;
};

class StoryPlayerProvider final : public IStoryPlayerProvider {
public:
    StoryPlayerProvider(Ref<IStoryParser> parser, Ref<IAnalyticsService> analyticsService)
        : _parser(std::move(parser)), _analyticsService(std::move(analyticsService))
    {}

    Ref<IStoryPlayer> create(Ref<IStoryView> view) const override
    {
        return make<StoryPlayer>(std::move(view), _parser, _analyticsService);
    }

private:
    Ref<IStoryParser> _parser;
    Ref<IAnalyticsService> _analyticsService;
};

} // namespace lunko
