/*
 * Runs a level from its title to its score. Springboards start closed and onTitleComplete opens
 * them; a placement puts a figure on one, and a lift launches it and closes that springboard for
 * the jump. On each tick testCollisions finds what a jumping figure touches, and the game objects
 * answer through hitCloud, hitBlowingCloud, obstacleHit or breakingCloudHit. Once the level is
 * complete and a collected cloud has disappeared, startScoring plays the score, and
 * onScoreComplete goes on to the next level or to the end of the game.
 */
#include "edition/gamesmode/clouds/CloudsViewController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko::clouds {

namespace {

const auto LOGGER = LogManager::getLogger<CloudsViewController>();

} // namespace

CloudsViewController::CloudsViewController(const Ref<ICloudsView>& view, const Ref<ICloudsUnlockBuilder>& unlockBuilder,
                                           const Ref<ITicker>& ticker, Ref<IBoardSet> boardSet,
                                           const Ref<ISoundMixer>& soundMixer, Ref<IAnalyticsService> analyticsService)
    : GameViewController(view, unlockBuilder->buildGamesUnlockController(), soundMixer, GAME_NAME), _view(view),
      _boardSet(std::move(boardSet)), _analyticsService(std::move(analyticsService)),
      _soundManager(soundMixer->newSoundManager()), _tutorialSoundPlayer(_soundManager->newSoundPlayer()),
      _wrongToolSoundPlayer(_soundManager->newSoundPlayer()), _levels(make<CloudsLevelsGenerator>(*_boardSet))
{
    _view->viewReadyEvent().set({this, &CloudsViewController::onViewReady});
    gamesUnlockViewController()->setLevelsNumber(GAME_UNLOCK_ARMATURE_NAME, _levels->totalLevels());
    // Ticks may come before there is a level; no figure is jumping then, and testCollisions does
    // nothing.
    ticker->addTickListener({this, &CloudsViewController::testCollisions});
}

void CloudsViewController::onViewReady()
{
    _levels->setGameObjectFactory(make<GameObjectFactory>(_view->assets(), *this, _soundManager));
    _scoreScreen = make<LevelTransitionAndScoreScreen>(*_view->assets(), *_boardSet, *_soundManager);
    _scoreScreen->levelAnimationCompleteEvent().set({this, &CloudsViewController::onTitleComplete});
    _scoreScreen->scoreAnimationCompleteEvent().set({this, &CloudsViewController::onScoreComplete});
    _scoreScreen->endGameAnimationCompleteEvent().set({this, &CloudsViewController::onEndGameComplete});
}

void CloudsViewController::onLevelSelected(int selectedLevel)
{
    GameViewController::onLevelSelected(selectedLevel);
    // Levels count from 1 on the selection screen and from 0 in the generator: selecting level 3
    // fetches index 2.
    startLevel(_levels->getLevel(selectedLevel - 1));
}

void CloudsViewController::startLevel(const Ref<ILevel>& level)
{
    _isLevelScored = false;
    _level = std::dynamic_pointer_cast<ICloudsLevel>(level);
    // Set before prepareLevel, so that a level that is ready at once still reaches onLevelReady.
    _level->levelReadyEvent().set({this, &CloudsViewController::onLevelReady});
    _level->prepareLevel();
}

void CloudsViewController::addSpringBoard(const std::string& locationAlias, const Ref<Springboard>& springboard)
{
    // Starts closed and without a figure, and replaces an earlier state under the same alias.
    _locationStates[locationAlias] = {.springboard = _levelResources.add(springboard)};
    springboard->playIdleSpringboard();
    _view->addSpringBoard(*springboard);
}

void CloudsViewController::addGameObject(const Ref<IGameObject>& object)
{
    _gameObjects.push_back(_levelResources.add(object));
    _view->addGameObject(*object);
}

void CloudsViewController::onLevelReady()
{
    _tutorial = _level->createTutorial(*_view->assets(), _tutorialSoundPlayer);
    if (Ref<DisplayObject> guide = _tutorial->display())
        _view->addTutorialView(std::move(guide));
    _view->addScoreScreen(_scoreScreen);
    LOGGER.debug("Showing level transition screen for level {0}", currentLevelNumber());
    _scoreScreen->levelAnimationPlay(currentLevelNumber());
    _view->playBackGroundSound();
    _analyticsService->openScreen(substitute("{0} level {1}", GAME_NAME, currentLevelNumber()));
}

void CloudsViewController::onTitleComplete()
{
    _view->removeScoreScreen(_scoreScreen);
    _tutorial->playTutorialEnter();
    setSpringboardsOpen(true);
}

void CloudsViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    const auto found = _locationStates.find(location->alias());
    if (found == _locationStates.end()) {
        // A location without a springboard costs a try. Before the view is ready there is no score
        // screen to count it.
        if (_scoreScreen)
            _scoreScreen->incrementNumberOfTries();
        return;
    }

    LocationState& state = found->second;
    // Closed, as before the title ends or during a jump: the placement is ignored and costs
    // nothing.
    if (!state.figureAllowedToBeAttached)
        return;
    // A second figure on an occupied springboard costs a try, and the first one keeps its place.
    if (state.figure)
        _scoreScreen->incrementNumberOfTries();
    else
        putOnSpringboard(figure->alias(), location->alias(), state);
}

// A figure that the level has no use for only shows its reaction, and the springboard stays
// unstretched. One that fits gets ready to jump; if the springboard is not the correct one, the
// narration says so, but the figure can still be launched.
void CloudsViewController::putOnSpringboard(const std::string& figureAlias, const std::string& locationAlias,
                                            LocationState& state)
{
    state.figure = make<Figure>(figureAlias, locationAlias, _view->assets(), state.springboard->x(),
                                _soundManager->newSoundPlayer(), _wrongToolSoundPlayer);
    Figure& figure = *state.figure;
    _view->placeFigureOnSpringBoard(figure);
    _tutorial->placeFigureOnSpringBoard(figure);
    figure.missCloudEvent().set({this, &CloudsViewController::obstacleHit});

    if (!_level->isCorrectFigurePlaced(figureAlias)) {
        figure.incorrectCloud();
        return;
    }
    figure.prepareToJump();
    state.springboard->stretchSpringboard();
    if (!state.springboard->isCorrectSpringBoard())
        figure.playNarrationPlaceFigInCorrectLocation();
}

void CloudsViewController::onElementDetached(const Ref<ToyFigure>&, const Ref<ToyLocation>& location)
{
    const auto found = _locationStates.find(location->alias());
    if (found == _locationStates.end())
        return;
    auto& [springboard, figure, isOpen] = found->second;
    if (!isOpen || !figure)
        return;

    // Closed during the jump, so that another placement or lift at this location does nothing
    // until the jump ends.
    isOpen = false;
    // Other figures jump too, but are not tested against the objects; it is left to missCloudEvent
    // to end their jump.
    if (_level->isCorrectFigurePlaced(figure->name()))
        _jumpingFigures.push_back(figure);
    figure->jump();
    springboard->launchFigure();
    _tutorial->figureJumped(*figure);
}

void CloudsViewController::testCollisions()
{
    // A copy, since a figure that touches a tool cloud leaves the list at once.
    for (const Ref<Figure>& figure : std::vector(_jumpingFigures)) {
        if (figure->wasHit())
            continue;
        const Rect hitBox = figure->bounds();
        // Takes the first object in list order that doesn't let the figure pass, so a figure hits
        // at most one object per tick.
        const auto touched = std::ranges::find_if(_gameObjects, [&](const Ref<IGameObject>& object) {
            return !object->letsPass(*figure) && object->bounds().intersects(hitBox);
        });
        if (touched != _gameObjects.end()) {
            figure->stopAnimation();
            (*touched)->hitFigure(*figure);
        }
    }
}

// The cloud is collected only by the figure it belongs to. For another figure it stays, and the
// jump ends without costing a try.
void CloudsViewController::hitCloud(Cloud& cloud, Figure& figure)
{
    if (_level->getFigureForCloud(cloud.name()) == figure.name()) {
        _level->removeCloud(cloud.name());
        cloud.makeHitAnimation(figure);
    }
    // Checked after removeCloud, so that the cloud just collected counts.
    if (_level->isComplete())
        setSpringboardsOpen(false);
    else
        openSpringboardOf(figure);
    // Comes last, because it destroys the figure, whose location is still needed above.
    removeFigure(figure);
}

void CloudsViewController::onHitCloudDisappearAnimationComplete(Cloud& cloud, Figure&)
{
    // The cloud only leaves the screen and the collision list here; _levelResources keeps it until
    // clearLevel.
    _view->removeEffectAnimation(cloud.wooshCloudHitEffect());
    _view->removeGameObject(cloud);
    std::erase(_gameObjects, refTo(&cloud));
    // Two clouds may still be disappearing when the level is complete. The first to finish turns
    // the flag from false to true and starts the scoring; the second finds it true and doesn't.
    if (_level->isComplete() && !std::exchange(_isLevelScored, true))
        startScoring();
}

void CloudsViewController::hitBlowingCloud(Direction direction, Figure& figure, double cloudPositionY)
{
    // The cast drops the fraction: 212.7 becomes 212. The figure isn't removed, so its jump goes
    // on.
    figure.fly(direction, static_cast<int>(cloudPositionY));
}

void CloudsViewController::obstacleHit(Figure& figure)
{
    _scoreScreen->incrementNumberOfTries();
    breakingCloudHit(figure);
}

void CloudsViewController::breakingCloudHit(Figure& figure)
{
    openSpringboardOf(figure);
    removeFigure(figure);
}

void CloudsViewController::setSpringboardsOpen(bool isOpen)
{
    for (auto& [alias, state] : _locationStates)
        state.figureAllowedToBeAttached = isOpen;
}

void CloudsViewController::openSpringboardOf(const Figure& figure)
{
    _locationStates.at(figure.locationAlias()).figureAllowedToBeAttached = true;
}

void CloudsViewController::removeFigure(Figure& figure)
{
    // The view needs the display of a figure that is not yet destroyed, so it comes first. The
    // location has to be in the map still, or at() throws.
    _view->removeFigure(figure);
    std::erase(_jumpingFigures, refTo(&figure));
    destroyAndReset(_locationStates.at(figure.locationAlias()).figure);
}

void CloudsViewController::startScoring()
{
    _view->stopBackGroundSound();
    _view->addScoreScreen(_scoreScreen);
    _scoreScreen->scoreAnimationPlay();
}

void CloudsViewController::onScoreComplete()
{
    LOGGER.debug("Score animation complete");
    _scoreScreen->resetNumberOfTries();
    if (!_levels->hasNextLevel()) {
        _scoreScreen->endGameAnimationPlay();
        return;
    }

    _view->removeScoreScreen(_scoreScreen);
    // The level is cleared before the check, and the check comes before startLevel, which may add
    // new objects.
    clearLevel();
    _view->debugEnsureNoObjectsLeft();
    startLevel(_levels->getNextLevel());
    // Comes after getNextLevel, because the number is read from the generator: at index 3 it
    // unlocks level 4.
    updateUnlockedLevels();
}

void CloudsViewController::updateUnlockedLevels()
{
    gamesUnlockViewController()->unlockLevel(GAME_UNLOCK_ARMATURE_NAME, currentLevelNumber());
}

void CloudsViewController::onEndGameComplete()
{
    _view->removeScoreScreen(_scoreScreen);
    finishGame();
}

void CloudsViewController::clearLevel()
{
    // Figures go first, while the map still has the locations that removeFigure looks up. That
    // call changes no keys, so the loop stays valid.
    for (auto& [alias, state] : _locationStates) {
        if (state.figure)
            removeFigure(*state.figure);
    }
    _locationStates.clear();
    _gameObjects.clear();
    _levelResources.destroy();
    destroyAndReset(_tutorial);
}

void CloudsViewController::onDestroy()
{
    // The level is cleared while the score screen and the sound manager still exist, and the base
    // is destroyed last.
    clearLevel();
    destroyAndReset(_scoreScreen);
    _view->stopBackGroundSound();
    _soundManager->destroy();
    GameViewController::onDestroy();
}

} // namespace lunko::clouds
