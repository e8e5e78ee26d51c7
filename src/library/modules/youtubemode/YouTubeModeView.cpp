/*
 * Builds the Video Room's stage and runs its animations, sounds and player window. Work falls in
 * two phases: the constructor starts the asset load, and onAssetsReady then makes the armature,
 * the sequences and the buttons that the animation methods use. The player does not wait for the
 * assets and is made in init. The sequences and the one-shot controller share a single armature,
 * so what one plays affects the others. The ends of the figure's entry and exit are reported
 * through events, the ends of the stage's through the caller's handler.
 */
#include "library/modules/youtubemode/YouTubeModeView.h"

#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/video/youtube/YoutubePlayer.h"
#include "library/media/SoundManager.h"

namespace lunko {
namespace {

// The names from here to the buttons' bones are looked up in the loaded armature, so they must
// agree with the asset letter for letter.
constexpr const char* STAGE_ARMATURE_NAME = "youtube_mode";
constexpr const char* ANIMATION_STAGE_ZERO = "zero";
constexpr const char* ANIMATION_STAGE_ENTER = "enter";
constexpr const char* ANIMATION_STAGE_IDLE = "idle";
constexpr const char* ANIMATION_FIGURE_ENTER = "figure_enter";
constexpr const char* ANIMATION_FIGURE_IDLE_WATCHING = "idle_watching";
constexpr const char* ANIMATION_FIGURE_EXIT = "figure_exit";
constexpr const char* ANIMATION_STAGE_WIFI_ERROR_ENTER = "wifi_error_enter";
constexpr const char* ANIMATION_STAGE_EXIT = "exit";
constexpr const char* ANIMATION_BONE_BUTTON_NEXT = "next_bt";
constexpr const char* ANIMATION_BONE_BUTTON_PREVIOUS = "prev_bt";

/// The stage's screen, in whole design units.
constexpr int PLAYER_X = 478;
constexpr int PLAYER_Y = 131;
// The screen is 16:9 to the nearest unit: 1090 * 9 / 16 is 613.1, kept as 613. It reaches to 478 +
// 1090 = 1568 across and 131 + 613 = 744 down.
constexpr int PLAYER_WIDTH = 1090;
constexpr int PLAYER_HEIGHT = 613;

} // namespace

YouTubeModeView::YouTubeModeView(Ref<CoordinateSystem> coordinateSystem, Ref<IYouTubeModeAssets> assets,
                                 Ref<IBoardSet> boardSet)
    : _coordinateSystem(std::move(coordinateSystem)), _assets(addResourceToDestroy(std::move(assets))),
      _boardSet(std::move(boardSet))
{
    // The handler goes in before the load begins, so a load that finishes at once still finds it.
    _assets->assetsReadyEvent().set({this, &YouTubeModeView::onAssetsReady});
    _assets->beginLoad();
}

void YouTubeModeView::init()
{
    _player =
        addResourceToDestroy(make<YoutubePlayer>(PLAYER_X, PLAYER_Y, PLAYER_WIDTH, PLAYER_HEIGHT, _coordinateSystem));
    // Brings the player and _isPlayerShown into step from the start.
    playerHide();
}

void YouTubeModeView::onAssetsReady()
{
    _stage = addResourceToDestroy(_assets->getPooledArmature(STAGE_ARMATURE_NAME));
    addChild(_stage->display());

    _stageEntry = makeSequence(ANIMATION_STAGE_ENTER, _assets->getEnterSound(), ANIMATION_STAGE_IDLE);
    _figureExit = makeSequence(ANIMATION_FIGURE_EXIT, _assets->getFigureExitSound(), ANIMATION_STAGE_IDLE);
    // The flag and the bones are settled before the event goes out. A listener may start the next
    // figure's entry from it, and hiding the figures afterwards would hide the one just shown.
    _figureExit->animationSequenceCompleteEvent().set({this, [this] {
                                                           _isFigureOnStage = false;
                                                           showFigure({});
                                                           _exitAnimationsCompleteEvent.invoke();
                                                       }});
    _figureEntry = makeSequence(ANIMATION_FIGURE_ENTER, _assets->getFigureEnterSound(), ANIMATION_FIGURE_IDLE_WATCHING);
    _figureEntry->animationSequenceCompleteEvent().set({this, [this] {
                                                            _isFigureOnStage = true;
                                                            _enterAnimationsCompleteEvent.invoke();
                                                        }});
    // Error and exit play through a plain controller, since neither has an idle loop to follow it.
    _stageAnimations = addResourceToDestroy(make<AnimationController>(_stage, _soundManager->newSoundPlayer()));
    _stageAnimations->setSoundForAnimation(_assets->getExitSound(), ANIMATION_STAGE_EXIT);

    _nextButton = addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_stage, ANIMATION_BONE_BUTTON_NEXT));
    _previousButton =
        addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_stage, ANIMATION_BONE_BUTTON_PREVIOUS));

    showFigure({});
    // The resting pose comes before the ready event, because a listener may start the stage's
    // entry straight from that event and the pose would then replace it.
    _stage->play(ANIMATION_STAGE_ZERO);
    _assetsReadyEvent.invoke();
}

// Pairs an animation with the loop that follows it. The sound belongs to the first animation
// alone, so it is not heard again as the loop repeats. The view takes on the destruction of the
// sequence.
Ref<AnimationSequenceController> YouTubeModeView::makeSequence(const char* animation, Ref<Sound> sound,
                                                               const char* loop)
{
    const auto sequence =
        make<AnimationSequenceController>(_stage, AnimationSequence{animation, loop}, _soundManager->newSoundPlayer());
    sequence->setSoundForAnimation(std::move(sound), animation);
    sequence->setLastAnimationAsLoop();
    return addResourceToDestroy(sequence);
}

void YouTubeModeView::playStageAnimations(Handler<> onComplete)
{
    const auto entered = [this, onComplete] {
        // The spoken prompt is left out when a figure is already on the stage. The playing sound
        // is kept so that a figure's entry can cut it short.
        if (!_isFigureOnStage)
            _narration = _soundManager->newSoundPlayer()->playSound(_assets->getPlaceSound());
        onComplete();
    };
    _isStageOnShow = true;
    _stageEntry->animationSequenceCompleteEvent().set({this, entered});
    _stageEntry->playAnimationSequence();
}

void YouTubeModeView::playFigureEnterAnimations(std::string_view figureAlias)
{
    // The right figure has to be visible before the walk begins, as the same animation serves each
    // of them.
    showFigure(figureAlias);
    _figureEntry->playAnimationSequence();
    // The field is emptied as the sound is taken, so a later entry does not stop the same sound
    // again.
    if (const Ref<IPlayingSound> narration = std::exchange(_narration, nullptr))
        narration->stop();
}

void YouTubeModeView::playFigureExitAnimations()
{
    playerHide();
    _figureExit->playAnimationSequence();
}

void YouTubeModeView::errorConnection()
{
    _stageAnimations->play(ANIMATION_STAGE_WIFI_ERROR_ENTER);
}

void YouTubeModeView::playExitAnimation(Handler<> onComplete)
{
    // The stage counts as on show only after playStageAnimations, which needs the loaded assets.
    // Past this check the sequences and the controller therefore exist.
    if (!_isStageOnShow)
        return onComplete();
    playerStop();
    playerHide();
    // These run on the armature that the exit is about to use. Left going, one could move on to
    // its idle loop over the exit.
    for (const auto& sequence : {_stageEntry, _figureEntry, _figureExit})
        sequence->stop();
    _stageAnimations->play(ANIMATION_STAGE_EXIT, std::move(onComplete));
}

void YouTubeModeView::addNextButtonListener(Handler<> handler)
{
    listenTo(_nextButton, std::move(handler));
}

void YouTubeModeView::addPreviousButtonListener(Handler<> handler)
{
    listenTo(_previousButton, std::move(handler));
}

void YouTubeModeView::listenTo(const Ref<DragonButton>& button, Handler<> handler)
{
    // Buttons are null until the assets are ready. A handler given before then is dropped, not
    // kept for later.
    if (button)
        button->buttonUpEvent().set({this, std::move(handler)});
}

void YouTubeModeView::addVideoEndedListener(Handler<const YouTubeViewEvent&> handler)
{
    _videoEnded.add(std::move(handler));
}

void YouTubeModeView::playVideo(const std::string& videoId)
{
    _player->loadAndPlay(videoId);
}

void YouTubeModeView::playerStop()
{
    _player->stop();
}

void YouTubeModeView::playerShow()
{
    _isPlayerShown = true;
    _player->showPlayer();
}

void YouTubeModeView::playerHide()
{
    // Hiding does not stop playback. Whoever wants silence as well calls playerStop, as the exit
    // does.
    _isPlayerShown = false;
    _player->hidePlayer();
}

void YouTubeModeView::showFigure(std::string_view figureAlias)
{
    // Shows the one matching figure and hides the others; an alias that matches none clears the
    // stage. Each alias in the board set must name a bone of the armature.
    for (const std::string& alias : _boardSet->figuresAliases())
        _stage->bone(alias)->setVisible(alias == figureAlias);
}

} // namespace lunko
