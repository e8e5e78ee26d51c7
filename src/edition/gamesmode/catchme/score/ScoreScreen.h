#pragma once

#include "edition/gamesmode/catchme/CatchMeAssets.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "runtime/core/Timer.h"
#include "runtime/text/TextField.h"

#include <map>

namespace lunko::catchme {

/// Closes a level: how often each figure was caught, then the stars while the total counts up.
class IScoreScreen : public virtual IView {
public:
    /// A score below 0 counts as 0. The stars rate the score against the figures that peeked.
    virtual void playScoreAnimations(double score, int peekedFigures, const std::map<std::string, int>& counts) = 0;
    virtual SingleEvent<>& scoreAnimationsCompleteEvent() = 0;
};

class ScoreScreen final : public View, public IScoreScreen {
public:
    ScoreScreen(ICatchMeAssets& assets, Ref<ISoundPlayer> mainPlayer, Ref<ISoundPlayer> overlappingPlayer);

    void playScoreAnimations(double score, int peekedFigures, const std::map<std::string, int>& counts) override;
    SingleEvent<>& scoreAnimationsCompleteEvent() override { return _completeEvent; }

    /// 3, 2, 1 or 0 at ratios of at least 0.8, 0.5 and 0.2; none for a ratio that is not a number.
    static int starsFor(double ratio);
    /// What the total shows now.
    const std::string& totalText() const { return _total->text(); }

private:
    void onDestroy() override;
    void countNextFigure();
    void playStars();
    void startCountUp(int stars);
    void onCountUpTick();
    void showTotal(long long total);

    Ref<PooledArmature> _armature;
    Ref<ISoundPlayer> _mainPlayer;
    Ref<ISoundPlayer> _overlappingPlayer;
    Ref<Sound> _figureCountSound;
    Ref<Sound> _starSound;
    Ref<Sound> _exitSound;
    Ref<Sound> _countingLoopSound;
    Ref<AnimationSequenceController> _enter;
    Ref<AnimationSequenceController> _closing;
    Ref<TextField> _total;
    Ref<TextField> _totalShadow;
    Ref<TextField> _figureCount;
    Ref<TextField> _figureCountShadow;

    long long _totalScore = 0;
    int _peeked = 0;
    double _ratio = 0;
    int _stars = 0;
    /// The per-figure counts still to show, in order.
    std::vector<std::pair<std::string, int>> _figureScores;
    std::size_t _nextFigure = 0;

    Timer _countUp;
    Milliseconds _countStart = 0;
    Milliseconds _countDuration = 0;
    Ref<IPlayingSound> _countingLoop;
    SingleEvent<> _completeEvent;
};

} // namespace lunko::catchme
