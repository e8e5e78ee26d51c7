/*
 * Shows the splash and speaks the tutorial's lines on a single sound player. Loading the assets
 * leads to buildSplash, which reports the view ready, and only then can the intro play. Lines are
 * either prompts, which repeat until something stops them, or narrations, which are said once and
 * may call a handler at their end.
 */
#include "library/modules/createmode/tutorial/CreateTutorialView.h"

#include "library/dependencies/armatures/PooledArmature.h"

namespace lunko {

CreateTutorialView::CreateTutorialView(Ref<ICreateTutorialAssets> assets, Ref<ISkipDragonButton> skipButton)
    : _assets(addResourceToDestroy(std::move(assets))), _skipButton(addResourceToDestroy(std::move(skipButton)))
{
    _assets->tutorialAssetsSubsetReadyEvent().set({this, &CreateTutorialView::buildSplash});
    _skipButton->buttonUpEvent().set({this, [this] { _skipButtonClickedEvent.invoke(); }});
}

void CreateTutorialView::startLoadingView(Ref<ISoundPlayer> soundPlayer)
{
    // Kept before the loading starts, because buildSplash hands this player to the intro's
    // animation controller.
    _tutorialSoundPlayer = std::move(soundPlayer);
    _assets->loadAssetsSubset();
}

void CreateTutorialView::buildSplash()
{
    DestroyableList& built = _temporaryDestroyableResourcesList;
    _tutorialSplashArmature = built.add(_assets->tutorialAssetsSubset()->getPooledArmature("create_splash"));
    _tutorialIntroAnimController = built.add(make<AnimationController>(_tutorialSplashArmature, _tutorialSoundPlayer));
    _tutorialIntroAnimController->setSoundForAnimation(_assets->getTutorialNarrationSound(), "enter");
    _viewReadyEvent.invoke();
}

void CreateTutorialView::playTutorialIntro()
{
    addChild(_tutorialSplashArmature->display());
    _skipButton->enterButton();
    // Added after the splash, so it lies above it. Only the splash is removed when the intro ends,
    // so the button stays for the rest of the tutorial.
    addChild(_skipButton->display());
    _tutorialIntroAnimController->play("enter", {this, [this] {
                                                     removeChild(_tutorialSplashArmature->display());
                                                     _tutorialIntroAnimationCompleteEvent.invoke();
                                                 }});
}

void CreateTutorialView::playRememberToRecordYourVoice(Handler<> onComplete)
{
    say(_assets->getTutorialMainFigureReadySound(), std::move(onComplete));
}

void CreateTutorialView::prompt(Ref<Sound> sound)
{
    // Ends the old prompt's timer too, or two prompts would take turns on the same player.
    stopPlayers();
    _timedSoundPlayer = TimedSoundPlayerFactory::singleSound(_tutorialSoundPlayer, std::move(sound), REPEAT_DURATION);
    _timedSoundPlayer->start();
}

void CreateTutorialView::say(Ref<Sound> sound, Handler<> onComplete)
{
    stopPlayers();
    _tutorialSoundPlayer->playSoundThen(std::move(sound), std::move(onComplete));
}

void CreateTutorialView::stopPlayers()
{
    destroyAndReset(_timedSoundPlayer);
    // There is no player yet if the view is destroyed before startLoadingView.
    if (_tutorialSoundPlayer)
        _tutorialSoundPlayer->stop();
}

// Runs when the tutorial ends and again from onDestroy, so it has to bear being called twice.
void CreateTutorialView::destroyTemporaryResources()
{
    stopPlayers();
    _temporaryDestroyableResourcesList.destroy();
    _assets->destroyAssetsSubset();
}

void CreateTutorialView::onDestroy()
{
    destroyTemporaryResources();
    View::onDestroy();
}

} // namespace lunko
