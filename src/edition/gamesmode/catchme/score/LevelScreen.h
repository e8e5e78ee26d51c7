#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "library/media/SoundManager.h"
#include "runtime/core/Timer.h"

namespace lunko::catchme {

/// Opens a level: its number, the figures that will peek, a word or a pause, a countdown.
class ILevelScreen : public virtual IView {
public:
    /// The level's figure ids; sick ones and the bag are left out of the challenge.
    virtual void playLevelAnimations(int levelNumber, const std::vector<std::string>& figures,
                                     Ref<Sound> narration) = 0;
    /// The screen has left.
    virtual SingleEvent<>& transitionLevelAnimationCompleteEvent() = 0;
    /// After the last level, in place of a number.
    virtual void playComingSoonAnimation() = 0;
};

class LevelScreen final : public View, public ILevelScreen {
public:
    /// The pause when a level has nothing to say.
    static constexpr Milliseconds CHALLENGE_PAUSE = 3000;

    LevelScreen(ICatchMeAssets& assets, ISoundManager& soundManager);

    void playLevelAnimations(int levelNumber, const std::vector<std::string>& figures, Ref<Sound> narration) override;
    SingleEvent<>& transitionLevelAnimationCompleteEvent() override { return _completeEvent; }
    void playComingSoonAnimation() override;

    /// The word by which the art names a number from 1 to 26: "one", ..., "thireteen", ..., "twenty_six".
    static std::string word(int number);

private:
    void onDestroy() override;
    void playChallenge();
    void onChallengeShown();
    void end();

    Ref<ICatchMeAssets> _assets;
    Ref<PooledArmature> _armature;
    Ref<ISoundPlayer> _player;
    Ref<Sound> _levelEnterSound;
    Ref<AnimationSequenceController> _firstLevelEnter;
    Ref<AnimationSequenceController> _challengeEnter;
    Ref<AnimationSequenceController> _challengeExit;
    Timer _pause;
    std::vector<std::string> _currentFigures;
    Ref<Sound> _narration;
    SingleEvent<> _completeEvent;
};

} // namespace lunko::catchme
