#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "edition/gamesmode/catchme/TutorialController.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "library/media/TimedSoundPlayer.h"

namespace lunko::catchme {

/// The first level's guide: it asks for the doctor on the shop, asks again, and when time runs short shows how.
class TutorialLevelOneController final : public ITutorialController {
public:
    static constexpr char STATE_WAITING[] = "waiting";
    static constexpr char STATE_SHOW_HELP[] = "show_help";
    /// The help comes at the first update below this many seconds.
    static constexpr double HELP_BELOW_SECONDS = 15;

    TutorialLevelOneController(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer);

    void addToView(ICatchMeGameView& view) override;
    void startLevel(double levelTime) override;
    void updateTimeLeft(double secondsLeft) override;
    void showFigure(const FigureForLocation&) override {}
    void levelEnded() override;

    const char* state() const { return _state; }

private:
    void onDestroy() override;

    Ref<View> _view = make<View>();
    Ref<PooledArmature> _armature;
    Ref<AnimationSequenceController> _showHelp;
    Ref<AnimationSequenceController> _removeHelp;
    Ref<TimedSoundPlayer> _narration;
    const char* _state = STATE_WAITING;
};

} // namespace lunko::catchme
