#pragma once

#include "edition/gamesmode/clouds/CloudsAssets.h"
#include "edition/gamesmode/clouds/scores/ScoreAnimation.h"
#include "library/BoardSet.h"
#include "library/dependencies/views/View.h"
#include "library/media/SoundManager.h"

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
    /// Plays the first enabled entry from that one on, then the next enabled one after each, until the entry of that
    /// name has played.
    void playFrom(std::size_t index, const char* lastEntryName, SingleEvent<>& completeEvent);
    void enableAll();
    void disable(std::string_view name);
    void disableType(std::string_view type);
    void setBonesVisible(std::initializer_list<const char*> bones, bool isVisible);
    void showNextPoppingFigure();

    Ref<PooledArmature> _armature;
    /// In the order in which they play.
    std::vector<Ref<IScoreAnimation>> _playList;

    std::vector<std::string> _poppingFigures;
    std::size_t _figuresPopped = 0;
    int _numberOfTries = 0;
    int _levelNumber = 0;
    SingleEvent<> _levelAnimationCompleteEvent;
    SingleEvent<> _scoreAnimationCompleteEvent;
    SingleEvent<> _endGameAnimationCompleteEvent;
};

} // namespace lunko::clouds
