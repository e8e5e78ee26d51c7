/*
 * Runs the game from the choice of a level to the end screen. startLevel has the view prepare a
 * level, and the view's ready event leads to onLevelReady, which fills the game state and plays
 * the title; figures and guide lines are shown only after that. Board events go to one handler at
 * a time, the rules or a tutorial, and the rules are given nextStep to call back. When no step is
 * left the solution plays, and its end starts the next level or the end screen. Figures are
 * rebuilt for each step and take their places from those in the game state.
 */
#include "edition/gamesmode/painterpaths/PainterPathsViewController.h"

#include "library/util/Text.h"

namespace lunko::painterpaths {

// Members are initialised in the order of their declaration. The level generator reads the member
// `_boardSet`, since the parameter has been moved from by then, and `_resources` has to exist
// before the game state is added to it.
PainterPathsViewController::PainterPathsViewController(Ref<IPainterPathsView> view,
                                                       const Ref<IPainterPathUnlockBuilder>& unlockGameBuilder,
                                                       Ref<IBoardSet> boardSet, Ref<ITicker> ticker,
                                                       const Ref<ISoundMixer>& soundMixer,
                                                       Ref<IAnalyticsService> analyticsService)
    : GameViewController(view, unlockGameBuilder->buildGamesUnlockController(), soundMixer, GAME_NAME),
      _view(std::move(view)), _boardSet(std::move(boardSet)), _analyticsService(std::move(analyticsService)),
      _levelGenerator(make<PainterPathLevelGenerator>(_boardSet)),
      _gameState(_resources.add(make<PainterPathsGameState>()))
{
    _view->levelReadyEvent().set({this, [this] { onLevelReady(); }});
    gamesUnlockViewController()->setLevelsNumber(GAME_UNLOCK_ARMATURE_NAME, _levelGenerator->totalLevels());
    _detachAttachLogic = make<PainterPathsDetachAttachLogic>(_gameState, Handler<>{this, [this] { nextStep(); }},
                                                             std::move(ticker), _view);

    const Ref<ISoundManager> soundManager = _resources.add(soundMixer->newSoundManager());
    _mainSoundPlayer = soundManager->newSoundPlayer();
    _tutorialSoundPlayer = soundManager->newSoundPlayer();
}

// Events that come before there is a handler, during the first title or the tutorial intro after
// it, are dropped.
void PainterPathsViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (_currentDetachAttachLogicHandler)
        _currentDetachAttachLogicHandler->handleElementAttached(figure->alias(), location->alias());
}

void PainterPathsViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (_currentDetachAttachLogicHandler)
        _currentDetachAttachLogicHandler->handleElementDetached(figure->alias(), location->alias());
}

// `selectedLevel` counts from 1 and the generator from 0, so level 3 is fetched as 2. The
// transition is made before startLevel because onLevelReady uses it. Levels that follow from
// onSolutionFinished go straight to startLevel and reuse it.
void PainterPathsViewController::onLevelSelected(int selectedLevel)
{
    _levelTransition = make<LevelTransition>(*_view->assets(), *_boardSet);
    _levelTransition->levelTransitionCompletedEvent().set({this, [this] { onTitleComplete(); }});
    startLevel(_levelGenerator->getLevel(selectedLevel - 1));
    GameViewController::onLevelSelected(selectedLevel);
}

// `level` must be an IPainterPathsLevel: the cast gives null for another kind, and onLevelReady
// dereferences the result. It is stored before the view begins to prepare, whose ready event leads
// to onLevelReady.
void PainterPathsViewController::startLevel(const Ref<ILevel>& level)
{
    _level = std::dynamic_pointer_cast<IPainterPathsLevel>(level);
    _view->prepareLevelView(currentLevelNumber());
}

void PainterPathsViewController::onLevelReady()
{
    // The number before the current one: 2 when level 3 is ready, and 0 for level 1.
    _view->destroyLevel(currentLevelNumber() - 1);
    _gameState->setBrushConfigurationType(_level->brushConfigurationType());
    // Built before clear(), while the last level's figures can still tell where they stand. A
    // figure left on the board so keeps its place in the new level.
    Figures figures = buildFigures();
    _gameState->clear();
    _gameState->initLevelFigures(std::move(figures));

    _levelTransition->addLevelTransitionToView(*_view);
    _levelTransition->playLevelTransitionAnimations(currentLevelNumber());
    _analyticsService->openScreen(substitute("{0} level {1}", GAME_NAME, currentLevelNumber()));
}

void PainterPathsViewController::onTitleComplete()
{
    _levelTransition->removeLevelTransitionFromView(*_view);
    // A level can be finished before its tutorial is.
    if (_tutorialFlowController)
        onTutorialComplete();

    // None when the level has no tutorial; the rules then get the board events at once.
    _tutorialFlowController = _level->createFlowManager(_view, _detachAttachLogic, _tutorialSoundPlayer);
    if (_tutorialFlowController) {
        _tutorialFlowController->tutorialFlowCompleteEvent().setOneTime({this, [this] { onTutorialComplete(); }});
        _tutorialFlowController->tutorialIntroCompleteEvent().set({this, [this] { onTutorialIntroComplete(); }});
        _tutorialFlowController->startTutorialIntro();
    } else {
        _currentDetachAttachLogicHandler = _detachAttachLogic;
        setUpPlay();
    }
}

// The figures and guide lines are in the game state before the tutorial becomes the handler, so
// its first board event finds them there.
void PainterPathsViewController::onTutorialIntroComplete()
{
    setUpPlay();
    _currentDetachAttachLogicHandler = _tutorialFlowController;
    _tutorialFlowController->startFlow();
}

// Runs when the flow ends, or from onTitleComplete if the next level comes first. The handler is
// changed before the flow is destroyed, so that no board event reaches a destroyed flow.
void PainterPathsViewController::onTutorialComplete()
{
    _currentDetachAttachLogicHandler = _detachAttachLogic;
    destroyAndReset(_tutorialFlowController);
}

void PainterPathsViewController::setUpPlay()
{
    showFigures();
    setUpGuideLines();
}

void PainterPathsViewController::setUpGuideLines()
{
    const Paths guideLines = _level->getLevelStepNextGuideLines(*_view->currentLevelAssets());
    _gameState->initLevelStepGuideLines(guideLines);
    for (const Ref<IPath>& line : guideLines)
        line->addGuideLineToView(*_view);
}

Figures PainterPathsViewController::buildFigures() const
{
    Figures figures = _level->getFigures(*_view->currentLevelAssets(), _mainSoundPlayer);
    for (const Ref<IFigure>& figure : figures) {
        // A figure is matched by alias. The location is passed by value, so it outlasts the old
        // figure; one with no predecessor starts without a location.
        if (const Ref<IFigure> previous = _gameState->getFigure(figure->figureAlias()))
            figure->setFigureLocation(previous->locationAlias());
    }
    return figures;
}

// Each figure is added hidden, and playIdle makes it visible at its point. One that is off the
// board has no point to stand at, so it stays hidden.
void PainterPathsViewController::showFigures()
{
    for (const Ref<IFigure>& figure : _gameState->levelFigures()) {
        figure->addFigureToViewAndHide(*_view);
        if (figure->isAttached())
            figure->playIdle();
    }
}

void PainterPathsViewController::nextStep()
{
    if (!_level->hasNextConfiguration()) {
        showSolution();
        return;
    }
    setUpGuideLines();
    // The old figures stay in the game state until the new ones have copied their locations.
    // Clearing first would leave the new ones without a place, and so hidden.
    Figures figures = buildFigures();
    _gameState->clearFigures();
    _gameState->initLevelFigures(std::move(figures));
    showFigures();
}

void PainterPathsViewController::showSolution()
{
    _solution = _level->getLevelSolution(*_view->currentLevelAssets(), _mainSoundPlayer);
    _solution->addSolutionToView(*_view);
    _solution->solutionAnimationFinishedEvent().set({this, [this] { onSolutionFinished(); }});
    _solution->playSolutionAnimationWithSound(_view->assets()->getSolutionSound(currentLevelNumber()));
    // This only empties the layer; the stamps still belong to the players that made them.
    _view->clearDrawingContainer();
}

void PainterPathsViewController::onSolutionFinished()
{
    _solution->stopSolutionSound();
    destroyAndReset(_solution);
    if (_levelGenerator->hasNextLevel())
        startLevel(_levelGenerator->getNextLevel());
    else
        showEndScreen();
    // The number is read from the generator at this moment, after getNextLevel when there is a
    // next level.
    updateUnlockedLevels();
}

// Uses the same transition object as the titles, but another event: a title ends in
// onTitleComplete, this animation in finishGame.
void PainterPathsViewController::showEndScreen()
{
    _levelTransition->addLevelTransitionToView(*_view);
    _levelTransition->endGameAnimationCompleteEvent().set({this, [this] { finishGame(); }});
    _levelTransition->playEndGameAnimation();
}

void PainterPathsViewController::updateUnlockedLevels()
{
    gamesUnlockViewController()->unlockLevel(GAME_UNLOCK_ARMATURE_NAME, currentLevelNumber());
}

// The solution and the tutorial play through sound players of the manager held in `_resources`, so
// they are destroyed before it.
void PainterPathsViewController::onDestroy()
{
    destroyAndReset(_solution);
    destroyAndReset(_levelTransition);
    destroyAndReset(_tutorialFlowController);
    _resources.destroy();
    GameViewController::onDestroy();
}

} // namespace lunko::painterpaths
