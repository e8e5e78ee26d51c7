/*
 * Holds the tag game's controller and the state it keeps within and across levels. Levels reach
 * back into it through addTimedPeek, and score states through setScoreState and the match state
 * getters, while private handlers take the events of the timer, the intervals and the screens. The
 * view, the sounds and the level generator last as long as the controller; the level, its timer,
 * intervals and game state are replaced as play goes on.
 */
#pragma once

#include "edition/gamesmode/catchme/CatchMeGameView.h"
#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/PeekInterval.h"
#include "edition/gamesmode/catchme/levels/CatchMeLevelsGenerator.h"
#include "edition/gamesmode/catchme/score/LevelScreen.h"
#include "edition/gamesmode/catchme/score/ScoreBoard.h"
#include "edition/gamesmode/catchme/score/ScoreScreen.h"
#include "edition/gamesmode/catchme/states/ScoreStates.h"
#include "edition/gamesmode/catchme/unlock/CatchMeGameUnlockBuilder.h"
#include "library/debugging/DebugButtons.h"
#include "library/dependencies/analytics/IAnalyticsService.h"
#include "library/modules/gamesmode/GameViewController.h"

#include <optional>

namespace lunko::catchme {

/// Dora Tag: figures peek out at the town's locations, and the child catches one by putting the same figure on its
/// location while it shows. From level 16 sick figures cost a point, and from level 21 the doctor catches bags, each
/// of which cures one sick catch when the level is scored.
class CatchMeGameController final : public GameViewController {
public:
    static constexpr char GAME_NAME[] = "Dora Tag";
    static constexpr char GAME_UNLOCK_ARMATURE_NAME[] = "CatcheMe";
    static constexpr Milliseconds ONE_SECOND_IN_MS = 1000;

    CatchMeGameController(const Ref<ICatchMeGameView>& view, const Ref<ICatchMeGameUnlockBuilder>& unlockBuilder,
                          Ref<IBoardSet> aliases, Ref<ICheater> cheater, const Ref<ISoundMixer>& soundMixer,
                          Ref<IAnalyticsService> analyticsService);

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    // The generator's index counts from 0, so index 0 is level 1.
    int currentLevelNumber() const override { return _levels->currentLevelIndex() + 1; }

    // For the levels.
    void addTimedPeek(const Ref<IIntervalPeek>& peek);
    const Ref<FreeLocationProvider>& locationProvider() const { return _locationProvider; }
    void addPointsToScore(int points) { _gameState->addScore(points); }

    // For the score states.
    void setScoreState(Ref<IScoreState> state) { _scoreState = std::move(state); }
    Ref<IScoreState> getPartialMatchState();
    Ref<IScoreState> getFullMatchState();
    Ref<IScoreState> getSickMatchState();

    void onLevelTransitionAnimationComplete() { initLevel(); }
    void nextLevel();

    const GameState& gameState() const { return *_gameState; }

private:
    void onDestroy() override;
    void onLevelSelected(int selectedLevel) override;
    void updateUnlockedLevels() override;

    void startLevel();
    void initLevel();
    void onScoreBoardReady();
    void onLevelTimerTick();
    void onFiguresPeeking(const std::vector<FigureForLocation>& pairs, IPeekInterval& interval);
    void onFiguresHiding();
    void onLevelEnded();
    void onScoreBoardRemoved();
    void onScoreAnimationComplete();
    void onCheat();

    void figureCaught(const std::string& alias);
    void sickFigureCaught(const std::string& alias);
    void doctorBagCaught();
    void hideFigure(const std::string& figureId);
    void onFigureHiding(const std::string& figureId);
    void stopIntervals();
    void resetScoreState();

    Ref<ICatchMeGameView> _view;
    Ref<IBoardSet> _boardSet;
    Ref<ICheater> _cheater;
    Ref<IAnalyticsService> _analyticsService;
    Ref<ISoundManager> _soundManager;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<Sound> _caughtSound;
    Ref<CatchMeLevelsGenerator> _levels;

    // Null until a level is chosen, which is why onElementAttached checks it.
    Ref<ICatchMeLevel> _level;
    double _secondsLeft = 0;
    // Empty until a score board is first ready, hence the checks before stopping it; each level
    // then gets a fresh timer.
    std::optional<Timer> _levelTimer;
    // True from the moment the score board is ready until onLevelEnded or onDestroy.
    bool _isLevelRunning = false;
    // Filled through addTimedPeek, but without handlers until onScoreBoardReady attaches them.
    std::vector<Ref<IPeekInterval>> _peekIntervals;
    // Not owned: it points at an entry of _peekIntervals and is null until figures first peek in a
    // level.
    IPeekInterval* _lastPeekInterval = nullptr;
    Ref<FreeLocationProvider> _locationProvider;
    Ref<GameState> _gameState;

    Ref<IScoreState> _scoreState;
    Ref<IScoreState> _noMatchState;
    Ref<IScoreState> _partialMatchState;
    Ref<IScoreState> _fullMatchState;
    Ref<IScoreState> _sickMatchState;
    // Figures caught in the current peek, compared with the level's figuresPeekedAtOnce and set
    // back to 0 when they match or the figures hide.
    int _peekCounter = 0;

    Ref<ScoreBoard> _scoreBoard;
    Ref<ScoreScreen> _scoreScreen;
    Ref<LevelScreen> _levelScreen;
    // Made anew by startLevel, unlike the board and the two screens above, which are kept from
    // level to level.
    Ref<ITutorialController> _tutorial;
};

} // namespace lunko::catchme
