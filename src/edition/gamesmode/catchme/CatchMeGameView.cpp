/*
 * Shows the figures of the tag game and the layers above them. One map holds an armature for each
 * figure id, and a second holds the animation sequence now in force for it. peekFigure and
 * hideFigure both go through replaceSequence, so a new movement takes over from one still running.
 * The guide for the doctor's bag is kept apart, with its own armature, sequence and timer, and
 * goes from narration to pause to icon.
 */
#include "edition/gamesmode/catchme/CatchMeGameView.h"

#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"
#include "edition/gamesmode/catchme/score/LevelScreen.h"
#include "edition/gamesmode/catchme/score/ScoreBoard.h"
#include "edition/gamesmode/catchme/score/ScoreScreen.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko::catchme {

namespace {

// The pause between the end of the narration and the guide, 3 seconds.
constexpr Milliseconds DOCTOR_BAG_ICON_DELAY = 3000;

bool isBag(const std::string& figureId)
{
    return figureId == LevelFactory::DOCTOR_BAG;
}

} // namespace

std::vector<std::string> CatchMeGameView::figureIds(const IBoardSet& boardSet)
{
    std::vector<std::string> ids = boardSet.figuresAliases();
    ids.insert(ids.end(), {LevelFactory::SICK_CHEF, LevelFactory::SICK_FIREMAN, LevelFactory::SICK_PAINTER,
                           LevelFactory::DOCTOR_BAG});
    return ids;
}

CatchMeGameView::CatchMeGameView(const Ref<ICatchMeAssets>& assets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer,
                                 Ref<IBoardSet> boardSet)
    : GameView(assets, std::move(gameOpeningVideoPlayer)), _assets(assets), _boardset(std::move(boardSet)),
      _locationOrder(_boardset->locationOrder()),
      _timerDoctorBag(DOCTOR_BAG_ICON_DELAY, 1, {this, [this] { showDoctorBagIcon(); }})
{
    // The location layers go in before the two placeholders, so that the board, the screens and
    // the tutorials lie above them.
    for (std::size_t layer = 0; layer < _locationOrder.size(); ++layer)
        _locationLayers.push_back(addChild(make<Sprite>()));
    _gamePlaceholder = addChild(make<Sprite>());
    _tutorialPlaceholder = addChild(make<Sprite>());
}

void CatchMeGameView::onAssetsReady()
{
    // The map is filled before the base method runs, so that whatever follows from it finds the
    // figures in place.
    for (const std::string& id : figureIds(*_boardset))
        _mapFiguresToArmatures[id] = addResourceToDestroy(_assets->getPooledArmature(id));
    GameView::onAssetsReady();
}

void CatchMeGameView::peekFigure(const std::string& figureId, const std::string& location)
{
    // at() throws for an id that figureIds does not give, and for a known id before onAssetsReady
    // has filled the map.
    const Ref<PooledArmature>& armature = _mapFiguresToArmatures.at(figureId);
    const Ref<Sprite> display = armature->display();
    if (const auto point = _boardset->getEstablishingShootLocationPoint(location))
        display->setPosition(point->x, point->y);
    // The place in the location order is used as the child index, so the third location gives 2; a
    // location missing from the order gives the order's size. A display that is still here from an
    // earlier peek is taken out first, so that it does not shift the index.
    const auto place = std::ranges::find(_locationOrder, location) - _locationOrder.begin();
    if (display->parent() == this)
        removeChild(display);
    addChildAt(display, static_cast<int>(place));

    auto sequence = make<AnimationSequenceController>(
        armature, isBag(figureId)
                      ? AnimationSequence{"enter", "idle"}
                      : AnimationSequence{substitute("{0}_peek", location), substitute("{0}_out", location)});
    // The last animation repeats, so the figure stays out until hideFigure replaces the sequence.
    sequence->setLastAnimationAsLoop();
    replaceSequence(figureId, std::move(sequence));
}

void CatchMeGameView::hideFigure(const FigureForLocation& pair)
{
    const std::string& figureId = pair.figure();
    const Ref<PooledArmature>& armature = _mapFiguresToArmatures.at(figureId);
    auto sequence = make<AnimationSequenceController>(
        armature, AnimationSequence{isBag(figureId) ? "exit" : substitute("{0}_hidding", pair.location())});
    // The display may leave only once the animation has played out. The handler holds its own
    // reference to it and does not go back to the map.
    sequence->animationSequenceCompleteEvent().set(
        {this, [this, display = armature->display()] { removeChild(display); }});
    replaceSequence(figureId, std::move(sequence));
}

void CatchMeGameView::replaceSequence(const std::string& figureId, Ref<AnimationSequenceController> sequence)
{
    // The old sequence is destroyed before the new one plays, so that two never drive the same
    // armature, for example when a figure peeks again while still hiding.
    if (const auto running = _mapFiguresToAnimationSeqCtrlr.find(figureId);
        running != _mapFiguresToAnimationSeqCtrlr.end())
        running->second->destroy();
    _mapFiguresToAnimationSeqCtrlr[figureId] = sequence;
    sequence->playAnimationSequence();
}

void CatchMeGameView::showFigureScore(const ScoreBoard& scoreBoard)
{
    _gamePlaceholder->addChild(scoreBoard.armature()->display());
}

void CatchMeGameView::addScoreScreen(const Ref<IScoreScreen>& screen)
{
    _gamePlaceholder->addChild(screen);
}

void CatchMeGameView::removeScoreScreen(const Ref<IScoreScreen>& screen)
{
    _gamePlaceholder->removeChild(screen);
}

void CatchMeGameView::addLevelScreen(const Ref<ILevelScreen>& screen)
{
    _gamePlaceholder->addChild(screen);
}

void CatchMeGameView::removeLevelScreen(const Ref<ILevelScreen>& screen)
{
    _gamePlaceholder->removeChild(screen);
}

// Clears an earlier guide first, since its armature and sequence are about to be overwritten. The
// timer is started only by the end of the narration, so without a sound player the icon does not
// appear.
void CatchMeGameView::startDoctorBagTutorial(const std::string& location)
{
    stopDoctorBagTutorial();
    _doctorBagArmature = _assets->getPooledArmature("doctor_" + location);
    _doctorBagAnimationCtrl =
        make<AnimationSequenceController>(_doctorBagArmature, AnimationSequence{"enter", "place_fiigure"});
    _doctorBagAnimationCtrl->setLastAnimationAsLoop();
    if (_soundPlayer)
        _soundPlayer->playSoundThen(_assets->doctorBagNarrationSound(), {this, [this] { _timerDoctorBag.restart(); }});
}

void CatchMeGameView::showDoctorBagIcon()
{
    // The narration's end can restart the timer after the guide was stopped; there is then no
    // armature left to show.
    if (!_doctorBagArmature)
        return;
    addChild(_doctorBagArmature->display());
    _doctorBagAnimationCtrl->playAnimationSequence();
}

// Can be called when no guide is running. The sequence is destroyed before the armature that it
// plays on.
void CatchMeGameView::stopDoctorBagTutorial()
{
    _timerDoctorBag.reset();
    if (_doctorBagAnimationCtrl)
        destroyAndReset(_doctorBagAnimationCtrl);
    if (_doctorBagArmature) {
        _doctorBagArmature->display()->removeFromParent();
        destroyAndReset(_doctorBagArmature);
    }
}

void CatchMeGameView::onDestroy()
{
    stopDoctorBagTutorial();
    // The sequences go before the base method, because their armatures are registered with the
    // base class for destruction.
    for (auto& [id, sequence] : _mapFiguresToAnimationSeqCtrlr)
        sequence->destroy();
    _mapFiguresToAnimationSeqCtrlr.clear();
    GameView::onDestroy();
}

} // namespace lunko::catchme
