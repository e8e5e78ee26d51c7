/*
 * Declares the controller that ties the selection, the story and the board guide into one mode. It
 * holds all three from the start and switches between them by events, so no screen knows of
 * another. Figures attached or detached go to whichever screen is the current responder.
 */
#pragma once

#include "library/ModeViewController.h"
#include "library/events/CountDownEvent.h"
#include "library/modules/boardguides/ClickOnBoardGuide.h"
#include "library/modules/storiesmode/StoriesModeSwitcherView.h"
#include "library/modules/storiesmode/storiesinfo/StoriesInfoViewController.h"
#include "library/modules/storiesmode/story/StoryViewController.h"

namespace lunko {

/// The Story Teller. It goes back and forth between the selection and a story, and after the first story of a run shows
/// how to switch modes.
class StoriesModeSwitcherViewController final : public ModeViewController {
public:
    StoriesModeSwitcherViewController(const Ref<IStoriesModeSwitcherView>& view,
                                      Ref<IStoriesInfoViewController> storiesInfoViewController,
                                      Ref<IStoryViewController> storyViewController, const Ref<ISoundMixer>& soundMixer,
                                      Ref<SessionService> sessionService,
                                      Ref<IClickOnBoardGuideViewController> clickOnBoardGuideCtrl,
                                      const Ref<IBoardSet>& boardSet);

    std::string analyticsModeName() const override { return "StoriesMode"; }
    // Goes to the story whichever screen is showing.
    void exit() override { _story->stop(); }
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

private:
    void onDestroy() override;
    void onScreensReady();
    void onPendingStory(const FigureLocationPair& pair);
    void onStoryComplete();
    void returnToSelection();

    Ref<IStoriesModeSwitcherView> _view;
    Ref<IStoriesInfoViewController> _selection;
    Ref<IStoryViewController> _story;
    // Made for this mode alone and destroyed with it; the players of both screens come from it.
    Ref<ISoundManager> _soundManager;
    // Holds the number of stories finished, so the count does not start again with a new switcher
    // that is given the same service.
    Ref<SessionService> _sessionService;
    Ref<IClickOnBoardGuideViewController> _clickOnBoardGuide;
    Ref<IToyResponder> _currentResponder; ///< None while the screens load.
    // The 2 stands for the selection's view and the story's assets. Another screen to wait for
    // needs a higher count as well as the handler, or onScreensReady() would run too early.
    CountDownEvent _readiness{"StoriesModeReady", 2, {this, &StoriesModeSwitcherViewController::onScreensReady}};
};

} // namespace lunko
