/*
 * Puts a story on the screen and turns the video player's callbacks into story events. Loading
 * starts in the constructor, and the child views are built once the assets are ready. A clip goes
 * through playVideo, then the started callback, which starts the sounds, then the completed
 * callback, which calls the video-ended handler; _clip ties these steps together and is empty once
 * the video is stopped. A choice reuses the overlay and the narration player of the clip before
 * it. Both sound players must be set before a clip or a choice is shown.
 */
#include "library/modules/storiesmode/story/StoryView.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/sharedUI/DarkOverlay.h"
#include "library/sharedUI/SkippableVideoWindow.h"
#include "library/sharedUI/VideoSurround.h"
#include "library/util/JoinTexts.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<StoryView>();

constexpr double CHOICE_DIMMING = 0.7;

} // namespace

StoryView::StoryView(Ref<IAndroidVideoPlayer> videoPlayer, Ref<IStoryAssets> assets,
                     Ref<CoordinateSystem> coordinateSystem, Ref<IBoardSet> boardSet,
                     Ref<ButtonsFactory> buttonsFactory)
    : _videoPlayer(std::move(videoPlayer)), _assets(addResourceToDestroy(std::move(assets))),
      _coordinateSystem(std::move(coordinateSystem)), _boardSet(std::move(boardSet)),
      _buttonsFactory(std::move(buttonsFactory))
{
    // Connected before beginLoad, so a load that finishes at once is not missed.
    _assets->assetsReadyEvent().set({this, &StoryView::onAssetsReady});
    _assets->beginLoad();
    _videoPlayer->videoStarted().set({this, &StoryView::onVideoStarted});
    _videoPlayer->videoCompleted().set({this, &StoryView::onVideoCompleted});
}

void StoryView::onAssetsReady()
{
    _darkOverlay = addChild(make<DarkOverlay>());
    _darkOverlay->setVisible(false);
    const Ref<SkipButton> measure = _buttonsFactory->createSkipButton(); // Only for its height.
    _videoSurround = addChild(make<VideoSurround>(*measure));
    _videoSurround->setVisible(false);
    measure->destroy();
    _choiceMarks = addResourceToDestroy(addChild(make<ChoiceMarks>(*_assets, _boardSet)));
    addStoriesButton();
    // Comes last because a listener may call playVideo straight away, and that uses the views made
    // above.
    _assetsReadyEvent.invoke();
}

void StoryView::addStoriesButton()
{
    const Ref<PooledArmature> armature = addResourceToDestroy(_assets->getPooledArmature("stories_bt_ui"));
    addChild(armature->display());
    _storiesButton = addResourceToDestroy(DragonButtonFactory::createButtonWithBone(armature, "stories_menu_bt"));
    _storiesButton->buttonUpEvent().set({this, [this] { _storiesButtonUpEvent.invoke(); }});
    _storiesButtonEntry =
        addResourceToDestroy(make<AnimationSequenceController>(armature, AnimationSequence{"enter", "idle"}));
    _storiesButtonExit = addResourceToDestroy(make<AnimationController>(armature));
}

void StoryView::playVideo(const std::string& storyName, const std::string& videoName, bool audioDisabled)
{
    // A choice leaves the overlay at 0.7, so full black has to be restored.
    _darkOverlay->setAlpha(1);
    _darkOverlay->setVisible(true);
    _videoSurround->setVisible(true);
    _choiceMarks->setVisible(false); // They would peep out beneath the video's window.
    LOGGER.debug("Playing video {0}track: {1}", audioDisabled ? "" : "and audio ", videoName);

    addSkipButton();
    placeSkippableVideoWindow(_videoPlayer, _coordinateSystem, _skipButton);
    // Set before the player starts, since onVideoStarted ignores a start without a clip. The fresh
    // hasStarted is false, so a late end from the clip before is dropped.
    _clip = Clip{storyName, videoName, audioDisabled};
    _videoPlayer->playVideo(_assets->getVideoNativePath(storyName, videoName));
}

void StoryView::onVideoStarted()
{
    if (!_clip)
        return;
    _clip->hasStarted = true;
    _storiesButton->setVisibility(false);
    // The narration of the last choice may still be running on this player, so a clip without
    // narration has to stop it.
    if (_clip->audioDisabled)
        _narrationPlayer->stop();
    else
        _narrationPlayer->playSound(_assets->getSoundForStory(_clip->storyName, _clip->videoName));
    _fxPlayer->playSound(_assets->getSoundEffects(_clip->storyName, _clip->videoName));
}

void StoryView::onVideoCompleted()
{
    if (_clip && _clip->hasStarted)
        _videoEndedHandler();
}

void StoryView::hideAndStopVideo()
{
    LOGGER.debug("Hiding video, stopping audio track");
    // Emptied before the player stops, so a callback raised by the stop finds no clip and is
    // ignored. The overlay is left as it is, because a choice may follow.
    _clip.reset();
    _videoPlayer->stop();
    _fxPlayer->stop();
    _narrationPlayer->stop();
    if (_videoSurround)
        _videoSurround->setVisible(false);
    removeSkipButton();
}

void StoryView::addSkipButton()
{
    removeSkipButton();
    runtime().writeConsole("ADDING SKIP BUTTON");
    _skipButton = _buttonsFactory->createSkipButton();
    _skipButton->addToScreen();
    _skipButton->clickEvent().setOneTime({this, [this] {
                                              removeSkipButton();
                                              _skipButtonEvent.invoke();
                                          }});
}

void StoryView::removeSkipButton()
{
    if (_skipButton)
        runtime().writeConsole("REMOVING SKIP BUTTON");
    destroyAndReset(_skipButton);
}

void StoryView::showOptions(const std::string& storyName, const std::string& audioName,
                            const std::vector<Ref<OptionNode>>& options)
{
    LOGGER.debug("Showing options: {0}", joinTexts(options));
    // Dispatched on its own so that a sound that fails does not keep the marks below from being
    // shown.
    runtime().loop().dispatch([&] { _narrationPlayer->playSound(_assets->getOptionsSound(storyName, audioName)); });
    // Changes the alpha and not the visibility: the overlay is still shown from the clip before.
    _darkOverlay->setAlpha(CHOICE_DIMMING);
    _storiesButton->setVisibility(true);
    _choiceMarks->setVisible(true);
    _choiceMarks->show(options);
}

void StoryView::showStoryFinished()
{
    _darkOverlay->setVisible(false);
    _choiceMarks->hideAllFigures();
    hideAndStopVideo();
}

void StoryView::onDestroy()
{
    // The button was put on the screen and not registered with addResourceToDestroy, so it is
    // removed by hand.
    removeSkipButton();
    View::onDestroy();
}

} // namespace lunko
