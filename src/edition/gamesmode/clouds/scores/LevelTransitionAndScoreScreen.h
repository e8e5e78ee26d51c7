#pragma once

#include "edition/gamesmode/clouds/CloudsAssets.h"
#include "library/BoardSet.h"
#include "library/dependencies/views/View.h"
#include "library/media/SoundManager.h"

#include <deque>

namespace lunko::clouds {

/// Plays one sequence at a time, and counts the tries that decide a level's stars.
class IScoreScreen : public virtual IView {
public:
    virtual void levelAnimationPlay(int levelNumber) = 0;
    virtual SingleEvent<>& levelAnimationCompleteEvent() = 0;
    /// With the stars for the tries counted until now.
    virtual void scoreAnimationPlay() = 0;
    virtual SingleEvent<>& scoreAnimationCompleteEvent() = 0;
    virtual void endGameAnimationPlay() = 0;
    virtual SingleEvent<>& endGameAnimationCompleteEvent() = 0;

    virtual void incrementNumberOfTries() = 0;
    virtual void resetNumberOfTries() = 0;
};

class LevelTransitionAndScoreScreen final : public View, public IScoreScreen {
public:
    LevelTransitionAndScoreScreen(ICloudsAssets& assets, const IBoardSet& boardSet, ISoundManager& soundManager);

    void levelAnimationPlay(int levelNumber) override;
    SingleEvent<>& levelAnimationCompleteEvent() override { return _levelAnimationCompleteEvent; }
    void scoreAnimationPlay() override;
    SingleEvent<>& scoreAnimationCompleteEvent() override { return _scoreAnimationCompleteEvent; }
    void endGameAnimationPlay() override;
    SingleEvent<>& endGameAnimationCompleteEvent() override { return _endGameAnimationCompleteEvent; }

    void incrementNumberOfTries() override { ++_numberOfTries; }
    void resetNumberOfTries() override { _numberOfTries = 0; }

private:
    /// An animation and its sound. Each has a player of its own, so that a sound rings on into the next animation.
    struct ScoreAnimation {
        std::string name;
        Ref<Sound> sound;
        Ref<ISoundPlayer> soundPlayer;
    };

    void playNextThen(SingleEvent<>& completeEvent);
    void showBones(std::size_t stars, bool hasDigits);
    void showNextPoppingFigure();

    Ref<PooledArmature> _armature;
    ScoreAnimation _enter;
    std::vector<ScoreAnimation> _stars;
    ScoreAnimation _figurePopping;
    ScoreAnimation _allOut;
    ScoreAnimation _level;
    ScoreAnimation _comingSoon;
    ScoreAnimation _exit;
    std::deque<ScoreAnimation> _playList;

    std::vector<std::string> _poppingFigures;
    std::size_t _figuresPopped = 0;
    int _numberOfTries = 0;
    SingleEvent<> _levelAnimationCompleteEvent;
    SingleEvent<> _scoreAnimationCompleteEvent;
    SingleEvent<> _endGameAnimationCompleteEvent;
};

} // namespace lunko::clouds
