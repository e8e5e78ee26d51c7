#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/media/TimedSoundPlayer.h"

#include <map>

namespace lunko::painterpaths {

/// What the two tutorials show and say: a shade, two arrows that may carry a figure's icon, and one narration at a
/// time.
class Tutorial final : public virtual Object {
public:
    Tutorial(Ref<IPainterPathsView> view, Ref<ISoundPlayer> soundPlayer, const IBoardSet& boardSet);

    void playIntroSound();
    void enterBlackShade();
    void playAnimationPainterAtPark();
    void playAnimationPainterToTownsquare();
    void playGreatFinishNarration();
    void playAnimationFigureToShopSchool();
    void removeAnimationFigureToShopSchool();
    /// Stops the repeating narration, and with it whatever is being said.
    void stopNarration();
    void removeAnimationA() { _view->removeChildFromTutorialContainer(_locationAFigureArmature->display()); }
    void removeAnimationB() { _view->removeChildFromTutorialContainer(_locationBFigureArmature->display()); }
    void removeBlackShade() { _view->removeChildFromTutorialContainer(_blackShade->display()); }

    /// The intro has been spoken to its end.
    SingleEvent<>& tutorialIntroCompleteEvent() { return _tutorialIntroCompleteEvent; }
    SingleEvent<>& blackShadeEnteredEvent() { return _blackShadeEnteredEvent; }

private:
    void onDestroy() override;
    void say(Ref<Sound> narration, Handler<> onComplete = {});
    void keepSaying(Ref<Sound> narration);
    void showArrow(PooledArmature& arrow, std::string_view animationName, std::string_view locationAlias);
    /// An empty alias leaves that arrow without an icon.
    void showIcons(const std::string& aliasA, const std::string& aliasB);
    void refreshFigureDisplay();

    Ref<IPainterPathsView> _view;
    Ref<ISoundPlayer> _soundPlayer;
    std::vector<std::string> _figureAliases;
    DestroyableList _resources;
    Ref<PooledArmature> _locationAFigureArmature;
    Ref<PooledArmature> _locationBFigureArmature;
    Ref<PooledArmature> _blackShade;
    Ref<AnimationSequenceController> _blackShadeSequence;
    std::map<std::string, Ref<PooledArmature>> _icons;
    Ref<IPlayingSound> _introSound;
    Ref<TimedSoundPlayer> _narrationSoundPlayer;
    Timer _iconTimer;
    SingleEvent<> _tutorialIntroCompleteEvent;
    SingleEvent<> _blackShadeEnteredEvent;
};

} // namespace lunko::painterpaths
