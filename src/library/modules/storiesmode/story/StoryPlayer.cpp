/*
 * Runs a story as a state machine over its node tree. _currentClip is set while a clip plays and
 * _currentChoice while a choice waits; entering one kind of node clears the other, and finishing
 * clears both. The end of a clip leads to its choice or finishes the story, and a board event that
 * matches an option leads to the next clip. An end or a board event that comes in the wrong state
 * finds its field empty and is dropped.
 */
#include "library/modules/storiesmode/story/StoryPlayer.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoryPlayer>();

} // namespace

StoryPlayer::StoryPlayer(Ref<IStoryView> view, Ref<IStoryParser> parser, Ref<IAnalyticsService> analyticsService)
    : _view(std::move(view)), _parser(std::move(parser)), _analyticsService(std::move(analyticsService))
{
    _view->setVideoEndedEvent({this, &StoryPlayer::onVideoFinished});
    _nodeHandlers.mapClassToHandler<VideoNode>([this](const Ref<VideoNode>& clip) { gotoVideoNode(clip); });
    _nodeHandlers.mapClassToHandler<ChoiceNode>([this](const Ref<ChoiceNode>& choice) { gotoChoiceNode(choice); });
}

void StoryPlayer::playStory(const std::string& storyName)
{
    LOGGER.debug("Playing story: {0}", storyName);
    // Parsed before the name is stored, so a throw leaves the current story untouched.
    const Ref<VideoNode> firstClip = _parser->storyForStoryName(storyName);
    _storyName = storyName;
    gotoVideoNode(firstClip);
}

void StoryPlayer::gotoVideoNode(const Ref<VideoNode>& clip)
{
    LOGGER.debug("Going into video node: {0}", clip);
    _currentClip = clip;
    _currentChoice.reset();
    _view->playVideo(_storyName, _currentClip->videoName(), _currentClip->audioDisabled());
}

void StoryPlayer::gotoChoiceNode(const Ref<ChoiceNode>& choice)
{
    LOGGER.debug("Going into choice node: {0}", choice);
    _currentChoice = choice;
    _currentClip.reset();
    // Has to come before showOptions: the view stops its narration player here, and starts the
    // choice's narration on that same player there.
    _view->hideAndStopVideo();
    _view->showOptions(_storyName, _currentChoice->audioName(), _currentChoice->options());
}

void StoryPlayer::onVideoFinished()
{
    LOGGER.debug("Video finished");
    if (!_currentClip)
        return;
    // A copy of the reference, because entering the choice resets _currentClip, which holds the
    // original.
    if (const Ref<ChoiceNode> choice = _currentClip->nextChoiceNode())
        _nodeHandlers.invokeHandlerForInstance(choice);
    else
        finishStory("Story.End");
}

void StoryPlayer::handleStoryEvent(const StoryEvent& event)
{
    if (!_currentChoice)
        return LOGGER.debug("handleStoryEvent was called when no choice node exist, ignoring it.");
    const Ref<VideoNode> clip = _currentChoice->nextVideoNodeForStoryEvent(event);
    if (!clip)
        return LOGGER.warning("No option found for {0}", event);

    LOGGER.debug("Found qualifying option: {0}", clip);
    _nodeHandlers.invokeHandlerForInstance(clip);
    _analyticsService->addEvent("Story.Branch.Start", {{"figure", event.figureAlias()},
                                                       {"location", event.locationAlias()},
                                                       {"branch", _storyName + ' ' + clip->videoName()}});
}

void StoryPlayer::finishStory(const std::string& analyticsEvent)
{
    _analyticsService->addEvent(analyticsEvent, {{"name", _storyName}});
    // Cleared before the finished event goes out, so a handler that starts the next story does not
    // have its nodes wiped.
    _currentClip.reset();
    _currentChoice.reset();
    _view->showStoryFinished();
    _storyFinishedEvent.invoke();
}

void StoryPlayer::stop()
{
    if (_currentClip)
        _view->hideAndStopVideo();
}

} // namespace lunko
