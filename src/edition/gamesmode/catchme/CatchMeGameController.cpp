/*
 * Runs the tag game from level choice to score, driven by events rather than by a loop. A chosen
 * level plays its opening animation, then the score board comes up, and only when that is ready do
 * the timer and the peek intervals start. Catches arrive through onElementAttached, pass through
 * the current score state and add to the game state. When the level ends the board is removed, the
 * score screen plays, and its completion leads to the next level. The game state is not replaced
 * until the next startLevel, so the score can still be read after the level has ended.
 */
#include "edition/gamesmode/catchme/CatchMeGameController.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko::catchme {

namespace {

const auto LOGGER = LogManager::getLogger<CatchMeGameController>();

} // namespace

// Members are initialized in the order of their declaration, and later ones build on earlier ones:
// the sound player needs the sound manager, and the levels and the game state read _boardSet,
// because aliases has been moved from by then.
CatchMeGameController::CatchMeGameController(const Ref<ICatchMeGameView>& view,
                                             const Ref<ICatchMeGameUnlockBuilder>& unlockBuilder,
                                             Ref<IBoardSet> aliases, Ref<ICheater> cheater,
                                             const Ref<ISoundMixer>& soundMixer,
                                             Ref<IAnalyticsService> analyticsService)
    : GameViewController(view, unlockBuilder->buildGamesUnlockController(), soundMixer, GAME_NAME), _view(view),
      _boardSet(std::move(aliases)), _cheater(std::move(cheater)), _analyticsService(std::move(analyticsService)),
      _soundManager(soundMixer->newSoundManager()), _soundPlayer(_soundManager->newSoundPlayer()),
      _levels(make<CatchMeLevelsGenerator>(_boardSet)), _locationProvider(make<FreeLocationProvider>()),
      _gameState(make<GameState>(*_boardSet))
{
    _view->setSoundPlayer(_soundPlayer);
    gamesUnlockViewController()->setLevelsNumber(GAME_UNLOCK_ARMATURE_NAME, _levels->totalLevels());
    _view->viewReadyEvent().set({this, [this] { _view->viewReadyEvent().remove(); }});
    _cheater->clickEvent().set({this, &CatchMeGameController::onCheat});
    // Kept for reuse, because pointSound gives a new sound on each call.
    _caughtSound = _view->assets()->pointSound();
}

// selectedLevel counts from 1 and the generator from 0, so level 1 is getLevel(0). The level must
// be an ICatchMeLevel: the cast gives null otherwise, and startLevel uses the result at once. The
// board and the screens made here also serve the levels that follow, since nextLevel goes straight
// to startLevel.
void CatchMeGameController::onLevelSelected(int selectedLevel)
{
    GameViewController::onLevelSelected(selectedLevel);
    _level = std::dynamic_pointer_cast<ICatchMeLevel>(_levels->getLevel(selectedLevel - 1));

    ICatchMeAssets& assets = *_view->assets();
    _scoreBoard = make<ScoreBoard>(assets.getPooledArmature(CatchMeAssets::SCORE_BOARD), _boardSet->figuresAliases(),
                                   _soundManager->newSoundPlayer(), assets);
    _scoreBoard->scoreBoardReadyEvent().set({this, &CatchMeGameController::onScoreBoardReady});
    _scoreBoard->scoreBoardRemoved().set({this, &CatchMeGameController::onScoreBoardRemoved});
    _scoreScreen = make<ScoreScreen>(assets, _soundPlayer, _soundManager->newSoundPlayer());
    _scoreScreen->scoreAnimationsCompleteEvent().set({this, &CatchMeGameController::onScoreAnimationComplete});
    _view->addScoreScreen(_scoreScreen);
    _levelScreen = make<LevelScreen>(assets, *_soundManager);
    _levelScreen->transitionLevelAnimationCompleteEvent().set(
        {this, &CatchMeGameController::onLevelTransitionAnimationComplete});
    _view->addLevelScreen(_levelScreen);
    startLevel();
}

// Clears the old level before preparing the new one. Remaining figures are hidden while the old
// game state still lists them, and the intervals are stopped before the list lets go of them.
void CatchMeGameController::startLevel()
{
    for (const FigureForLocation& pair : _gameState->getRemainingFigures())
        _view->hideFigure(pair);

    for (const std::string& entry : _boardSet->figuresAliases())
        _scoreBoard->resetIndividualFigureScores(entry);
    _scoreBoard->resetIndividualFigureScores(GameState::SICK);
    _scoreBoard->resetIndividualFigureScores(LevelFactory::DOCTOR_BAG);
    stopIntervals();
    _peekIntervals.clear();
    // It points at an entry of the list just cleared, so it must not outlive it.
    _lastPeekInterval = nullptr;
    resetScoreState();
    _gameState = make<GameState>(*_boardSet);

    if (_tutorial)
        destroyAndReset(_tutorial);
    // Has to follow the clearing above: peeks that the level adds through addTimedPeek land in
    // _peekIntervals and would otherwise be thrown away.
    _level->prepareLevel(*this);
    _tutorial = _level->createTutorial(*_view->assets(), _soundPlayer);
    _tutorial->addToView(*_view);

    LOGGER.debug("Starting level: {0}", currentLevelNumber());
    _levelScreen->playLevelAnimations(currentLevelNumber(), _level->figures(),
                                      _level->getChallengeNarrationSound(*_view->assets()));
    _analyticsService->openScreen(substitute("{0} level {1}", GAME_NAME, currentLevelNumber()));
}

// NO_INTERVAL is a marker rather than a length of time, so such a peek gets the continuous kind.
// Both kinds receive the same location provider.
void CatchMeGameController::addTimedPeek(const Ref<IIntervalPeek>& peek)
{
    if (peek->peekInterval() == IntervalPeek::NO_INTERVAL)
        _peekIntervals.push_back(make<ContinuousPeekInterval>(peek, _locationProvider));
    else
        _peekIntervals.push_back(make<TimedPeekInterval>(peek, _locationProvider));
}

// Runs when the level's opening animation is over. It only shows the full time; nothing counts
// down until the board reports that it is ready.
void CatchMeGameController::initLevel()
{
    _secondsLeft = _level->levelTime();
    _scoreBoard->updateTimeLeft(_secondsLeft);
    _view->showFigureScore(*_scoreBoard);
    _scoreBoard->showScoreBoard(_level->figures(), _level->hasSickFigure(), _level->hasDoctorBag());
    _tutorial->startLevel(_level->levelTime());
    _view->playBackGroundSound();
}

void CatchMeGameController::onScoreBoardReady()
{
    // One tick a second, and as many ticks as the level has whole seconds: a level time of 30
    // gives 30 ticks of 1000 ms.
    _levelTimer.emplace(ONE_SECOND_IN_MS, static_cast<int>(_level->levelTime()),
                        Handler<>{this, &CatchMeGameController::onLevelTimerTick});
    _isLevelRunning = true;
    _levelTimer->start();
    for (const Ref<IPeekInterval>& interval : _peekIntervals) {
        // The handlers are set before the interval starts, so that a first peek cannot go
        // unnoticed.
        interval->figuresPeekingEvent().set({this, &CatchMeGameController::onFiguresPeeking});
        interval->figuresHidingEvent().set({this, &CatchMeGameController::onFiguresHiding});
        interval->startIntervals();
    }
}

void CatchMeGameController::onLevelTimerTick()
{
    _secondsLeft -= 1;
    _scoreBoard->updateTimeLeft(_secondsLeft);
    _tutorial->updateTimeLeft(_secondsLeft);
    // The tick count decides the end, not _secondsLeft: a level time of 30.5 would end on tick 30
    // with 0.5 still showing.
    if (_levelTimer->currentCount() >= _levelTimer->repeatCount())
        onLevelEnded();
}

void CatchMeGameController::onFiguresPeeking(const std::vector<FigureForLocation>& pairs, IPeekInterval& interval)
{
    // Remembered because doctorBagCaught and hideFigure later act on the interval that showed
    // figures last.
    _lastPeekInterval = &interval;
    for (const FigureForLocation& pair : pairs) {
        _gameState->addCurrentPeekingFigure(pair);
        // Every healthy figure that shows counts once, caught or not, so that the stars rate the whole level.
        if (!GameState::isSick(pair.figure()) && pair.figure() != LevelFactory::DOCTOR_BAG)
            _gameState->increasePeekedFigureCount();
        _view->peekFigure(pair.figure(), pair.location());
        _tutorial->showFigure(pair);
        if (pair.figure() == LevelFactory::DOCTOR_BAG)
            _level->doctorBagTutorialStart(*_levelTimer, *_view, pair.location(), interval);
    }
}

// Resetting the score state keeps a run of catches from carrying over into the next peek.
// onLevelEnded calls this directly, since stopIntervals has by then taken the handler off the
// intervals.
void CatchMeGameController::onFiguresHiding()
{
    _peekCounter = 0;
    resetScoreState();
    for (const FigureForLocation& pair : _gameState->getRemainingFigures()) {
        _gameState->removePeekingFigure(pair.figure());
        _view->hideFigure(pair);
    }
}

// Placements count only while the level runs. On a level with a bag the doctor stands for the bag,
// so his alias is swapped for DOCTOR_BAG before the lookup. A result other than the three handled
// here leaves the score alone.
void CatchMeGameController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (!_level || !_isLevelRunning)
        return;
    const std::string& alias = figure->alias();
    const std::string id =
        _level->hasDoctorBag() && alias == LunkoTownBoardSet::DOCTOR ? std::string(LevelFactory::DOCTOR_BAG) : alias;
    switch (_gameState->contains(id, location->alias())) {
    case GameState::CONTAINS: figureCaught(alias); break;
    case GameState::CONTAINS_SICK: sickFigureCaught(alias); break;
    case GameState::CONTAINS_DOCTOR_BAG: doctorBagCaught(); break;
    default: break;
    }
}

void CatchMeGameController::figureCaught(const std::string& alias)
{
    _gameState->updateIndividualScore(alias);
    _scoreBoard->updateIndividualScore(alias, _gameState->getIndividualScore(alias));
    // The state moves on first, so the points read afterwards are those of the state that this
    // catch led to.
    _scoreState->setNextState(*this);
    _soundPlayer->playSound(_caughtSound);
    // The first level ends with its first catch. The points are added here because the early
    // return skips hideFigure, which adds them on other levels.
    if (_levels->currentLevelIndex() == 0) {
        addPointsToScore(_scoreState->scoreToAdd());
        _levelTimer->stop();
        onLevelEnded();
        return;
    }
    hideFigure(alias);
}

// Sick figures are not counted when they peek, so the peeked total grows here, and one that is
// left alone does not change it. The state is set directly instead of through setNextState, so the
// next healthy catch moves on from the sick state.
void CatchMeGameController::sickFigureCaught(const std::string& alias)
{
    _gameState->increasePeekedFigureCount();
    _gameState->updateIndividualScore(GameState::SICK);
    _scoreBoard->updateIndividualScore(GameState::SICK, _gameState->numberOfSickFigures());
    _scoreState = getSickMatchState();
    _soundPlayer->playSound(_caughtSound);
    // onFigureHiding compares whole ids, so the bare alias would not find the sick figure.
    hideFigure(alias + "_sick");
}

// Stops the bag's tutorial before the interval starts again. The score state is not moved on, so
// hideFigure adds the points of whatever state the last catch or reset left behind.
void CatchMeGameController::doctorBagCaught()
{
    _level->doctorBagTutorialStop(*_levelTimer, *_view);
    if (_lastPeekInterval)
        _lastPeekInterval->startIntervals();
    _gameState->updateIndividualScore(LevelFactory::DOCTOR_BAG);
    _scoreBoard->updateIndividualScore(LevelFactory::DOCTOR_BAG, _gameState->numberOfBags());
    _soundPlayer->playSound(_caughtSound);
    hideFigure(LevelFactory::DOCTOR_BAG);
}

// Counts the catches within one peek. With two figures at once, the first catch brings the counter
// to 1 and hides just that figure; the second brings it to 2, sets it back to 0 and asks the
// interval for its next peek. That last figure is not hidden here but left to onFiguresHiding,
// which answers the interval's hiding event.
void CatchMeGameController::hideFigure(const std::string& figureId)
{
    ++_peekCounter;
    addPointsToScore(_scoreState->scoreToAdd());
    if (_peekCounter == _level->figuresPeekedAtOnce()) {
        _peekCounter = 0;
        if (_lastPeekInterval)
            _lastPeekInterval->triggerNextPeekInterval();
        return;
    }
    onFigureHiding(figureId);
}

void CatchMeGameController::onFigureHiding(const std::string& figureId)
{
    for (const FigureForLocation& pair : _gameState->getRemainingFigures()) {
        if (pair.figure() != figureId)
            continue;
        _gameState->removePeekingFigure(pair.figure());
        _view->hideFigure(pair);
    }
}

void CatchMeGameController::onLevelEnded()
{
    // The timer, a catch on the first level and the cheat can each end the level. The exchange
    // lets one call through and turns a repeat into nothing, so the board is not removed twice.
    if (!std::exchange(_isLevelRunning, false))
        return;
    LOGGER.debug("Level ended");
    if (_levelTimer)
        _levelTimer->stop();
    stopIntervals();
    _scoreBoard->removeScoreBoard();
    _tutorial->levelEnded();
    onFiguresHiding();
    _view->stopBackGroundSound();
    _soundPlayer->stop();
}

// A bag makes up for one sick catch, and spare bags add nothing: 3 sick and 2 bags give 2 points,
// 1 sick and 4 bags give 1.
void CatchMeGameController::onScoreBoardRemoved()
{
    const int sick = _gameState->numberOfSickFigures();
    const int cured = sick == 0 ? 0 : std::min(sick, _gameState->numberOfBags());
    LOGGER.debug("Playing score animations");
    _scoreScreen->playScoreAnimations(
        _gameState->score() + cured, _gameState->numberOfPeekedFigures(),
        _gameState->getFiguresScores(_level->figures(), _level->hasSickFigure(), _level->hasDoctorBag()));
}

// nextLevel goes first because it moves the generator on, and updateUnlockedLevels reads the
// generator's index. After level 3, at index 2, the index becomes 3 and level 4 is unlocked.
void CatchMeGameController::onScoreAnimationComplete()
{
    LOGGER.debug("Score animations complete");
    nextLevel();
    updateUnlockedLevels();
}

void CatchMeGameController::nextLevel()
{
    if (_levels->hasNextLevel()) {
        _level = std::dynamic_pointer_cast<ICatchMeLevel>(_levels->getNextLevel());
        startLevel();
        return;
    }
    // Takes the place of the handler from onLevelSelected, so that the end of this animation
    // finishes the game instead of running initLevel.
    _levelScreen->transitionLevelAnimationCompleteEvent().set({this, [this] { finishGame(); }});
    _levelScreen->playComingSoonAnimation();
}

void CatchMeGameController::updateUnlockedLevels()
{
    gamesUnlockViewController()->unlockLevel(GAME_UNLOCK_ARMATURE_NAME, _levels->currentLevelIndex() + 1);
}

// Ends the level as if time had run out, so the score so far is played and the next level follows.
void CatchMeGameController::onCheat()
{
    if (!_isLevelRunning)
        return;
    _levelTimer->stop();
    _secondsLeft = 0;
    onLevelEnded();
}

// The handlers come off first, so that stopping an interval cannot call back into the controller.
// startLevel calls this again after onLevelEnded has, so stopping has to bear repetition.
void CatchMeGameController::stopIntervals()
{
    for (const Ref<IPeekInterval>& interval : _peekIntervals) {
        interval->figuresPeekingEvent().remove();
        interval->figuresHidingEvent().remove();
        interval->stopIntervals();
    }
}

// Like the other three states, this one is made on first use and then kept, so one object serves
// the controller for its whole life.
void CatchMeGameController::resetScoreState()
{
    if (!_noMatchState)
        _noMatchState = make<NoMatchScoreState>();
    _scoreState = _noMatchState;
}

Ref<IScoreState> CatchMeGameController::getPartialMatchState()
{
    if (!_partialMatchState)
        _partialMatchState = make<PartialScoreState>();
    return _partialMatchState;
}

Ref<IScoreState> CatchMeGameController::getFullMatchState()
{
    if (!_fullMatchState)
        _fullMatchState = make<FullMatchScoreState>();
    return _fullMatchState;
}

Ref<IScoreState> CatchMeGameController::getSickMatchState()
{
    if (!_sickMatchState)
        _sickMatchState = make<SickMatchScoreState>();
    return _sickMatchState;
}

// The running flag falls first, so that placements and the cheat are ignored during the teardown.
// The screens leave the view before they are destroyed, and the null checks cover a game that is
// left before a level was chosen. The cheater comes from outside, so its handler must be removed
// before this controller goes.
void CatchMeGameController::onDestroy()
{
    _isLevelRunning = false;
    if (_levelTimer)
        _levelTimer->stop();
    stopIntervals();
    if (_levelScreen)
        _view->removeLevelScreen(_levelScreen);
    if (_scoreScreen)
        _view->removeScoreScreen(_scoreScreen);
    if (_scoreBoard)
        destroyAndReset(_scoreBoard);
    if (_scoreScreen)
        destroyAndReset(_scoreScreen);
    if (_levelScreen)
        destroyAndReset(_levelScreen);
    if (_tutorial)
        destroyAndReset(_tutorial);
    _cheater->clickEvent().remove();
    _soundManager->destroy();
    _view->stopBackGroundSound();
    GameViewController::onDestroy();
}

} // namespace lunko::catchme
