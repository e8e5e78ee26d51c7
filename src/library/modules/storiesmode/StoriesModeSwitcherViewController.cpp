/*
 * Moves the Story Teller between choosing a story and playing it. The constructor connects the two
 * screens, which load on their own, and once both are ready the selection starts. A chosen pair
 * starts the story, and its end leads back to the selection, the first time by way of the board
 * guide. Throughout, _currentResponder decides which screen hears about figures on the board.
 */
#include "library/modules/storiesmode/StoriesModeSwitcherViewController.h"

namespace lunko {

StoriesModeSwitcherViewController::StoriesModeSwitcherViewController(
    const Ref<IStoriesModeSwitcherView>& view, Ref<IStoriesInfoViewController> storiesInfoViewController,
    Ref<IStoryViewController> storyViewController, const Ref<ISoundMixer>& soundMixer,
    Ref<SessionService> sessionService, Ref<IClickOnBoardGuideViewController> clickOnBoardGuideCtrl,
    const Ref<IBoardSet>& boardSet)
    : ModeViewController(view, boardSet), _view(view), _selection(std::move(storiesInfoViewController)),
      _story(std::move(storyViewController)), _soundManager(soundMixer->newSoundManager()),
      _sessionService(std::move(sessionService)), _clickOnBoardGuide(std::move(clickOnBoardGuideCtrl))
{
    // One handler serves both screens: the count goes from 2 to 1 with the first that is ready,
    // and to 0 with the second, which calls onScreensReady().
    const Handler<> countDown{this, [this] { _readiness.countDown(); }};
    // Shared by the selection and the story's narration, while figure options and effects each get
    // a player of their own.
    const Ref<ISoundPlayer> mainSoundPlayer = _soundManager->newSoundPlayer();

    _selection->viewReadyEvent().set(countDown);
    _selection->pendingStoryEvent().set({this, &StoriesModeSwitcherViewController::onPendingStory});
    _selection->setSoundPlayer(mainSoundPlayer);
    _selection->setFigureOptionsSoundPlayer(_soundManager->newSoundPlayer());

    _story->assetsReadyEvent().set(countDown);
    _story->storyCompleteEvent().set({this, &StoriesModeSwitcherViewController::onStoryComplete});
    _story->setNarrationSoundPlayer(mainSoundPlayer);
    _story->setFxSoundPlayer(_soundManager->newSoundPlayer());

    _clickOnBoardGuide->boardGuideFinishedEvent().set({this, &StoriesModeSwitcherViewController::returnToSelection});
}

void StoriesModeSwitcherViewController::onScreensReady()
{
    _currentResponder = _selection;
    _view->addStoryView(_story->storyView());
    _view->addStoriesInfoView(_selection->storiesInfoView());
    _selection->start();
}

void StoriesModeSwitcherViewController::onPendingStory(const FigureLocationPair& pair)
{
    // First, so that the selection stays when the story is rejected.
    _story->startStory(pair);
    // Reached only if startStory() did not throw, so after a rejected story the figures still go
    // to the selection.
    unpresentView(_selection->view());
    _currentResponder = _story;
}

void StoriesModeSwitcherViewController::onStoryComplete()
{
    _sessionService->setStoriesFinished(_sessionService->storiesFinished() + 1);
    // The count already includes this story: after the first it is 1 and the guide follows, after
    // the second it is 2 and the selection returns at once.
    if (_sessionService->storiesFinished() > 1)
        return returnToSelection();
    presentModalViewController(_clickOnBoardGuide);
    _clickOnBoardGuide->startBoardGuide();
}

void StoriesModeSwitcherViewController::returnToSelection()
{
    // Takes away the guide, if that is what led here, before the selection is presented.
    dismissModalViewController();
    _currentResponder = _selection;
    presentModalViewController(_selection);
    _selection->start();
}

void StoriesModeSwitcherViewController::onElementAttached(const Ref<ToyFigure>& figure,
                                                          const Ref<ToyLocation>& location)
{
    // Figures moved before both screens are ready are dropped, not kept for later.
    if (_currentResponder)
        _currentResponder->onElementAttached(figure, location);
}

void StoriesModeSwitcherViewController::onElementDetached(const Ref<ToyFigure>& figure,
                                                          const Ref<ToyLocation>& location)
{
    if (_currentResponder)
        _currentResponder->onElementDetached(figure, location);
}

void StoriesModeSwitcherViewController::onDestroy()
{
    // The views come out while their controllers still exist to hand them over, and the sound
    // manager goes after the screens that use its players.
    _view->removeStoriesInfoView(_selection->storiesInfoView());
    _view->removeStoryView(_story->storyView());
    _story->destroy();
    _selection->destroy();
    _clickOnBoardGuide->destroy();
    _soundManager->destroy();
    ModeViewController::onDestroy();
}

} // namespace lunko
