/*
 * Holds the values of one level and turns them into what the controller plays: a pool of locations
 * and a description of the peeks. The factory fills in the values first; prepareLevel() then
 * builds a new description through makePeek(). Subclasses change only the tutorial hooks.
 */
#include "edition/gamesmode/catchme/levels/CatchMeLevel.h"

#include "edition/gamesmode/catchme/CatchMeGameController.h"
#include "edition/gamesmode/catchme/levels/TutorialLevelOneController.h"
#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

namespace lunko::catchme {

CatchMeLevel::CatchMeLevel(std::vector<std::string> figures, std::vector<std::string> possibleLocations)
{
    // Both lists are checked before they are moved from, as they would be empty afterwards.
    Ensure::arrayIsNotEmpty(figures);
    Ensure::arrayIsNotEmpty(possibleLocations);
    _figures = std::move(figures);
    _possibleLocations = std::move(possibleLocations);
}

void CatchMeLevel::prepareLevel(CatchMeGameController& controller)
{
    // Filling replaces the whole pool, so locations still taken from an earlier peek are available
    // again.
    controller.locationProvider()->fillPossibleLocations(_possibleLocations);
    controller.addTimedPeek(makePeek());
}

Ref<IntervalPeek> CatchMeLevel::makePeek() const
{
    const bool isTimed = _intervalTime > 0;
    const auto peek = make<IntervalPeek>(_figures, _possibleLocations, _figuresPeekedAtOnce,
                                         isTimed ? _intervalTime : IntervalPeek::NO_INTERVAL, _hasDoctorBag);
    // Without sick figures the schedule stays empty, and the driver draws from the healthy figures
    // alone.
    if (_hasSickFigure) {
        for (const auto& [id, count] : _countableFiguresMapper) {
            for (int entry = 0; entry < count; ++entry)
                peek->addFigureToList(id);
        }
        // Figures may repeat: with three of them, a random 0.5 gives 1.5 and so index 1. A number
        // of zero or less adds none.
        for (int entry = 0; entry < _healthyFiguresNumber; ++entry)
            peek->addFigureToList(
                _figures[static_cast<std::size_t>(runtime().random().next() * static_cast<double>(_figures.size()))]);
        peek->shuffleFigureList();
    }
    return peek;
}

Ref<ITutorialController> CatchMeLevel::createTutorial(ICatchMeAssets&, Ref<ISoundPlayer>)
{
    return make<NoopTutorialController>();
}

Ref<Sound> CatchMeLevel::getChallengeNarrationSound(ICatchMeAssets& assets)
{
    return _narration ? (assets.*_narration)() : nullptr;
}

// Meant for one call per id: a second would replace the entry in the map but still add to the
// total.
void CatchMeLevel::addCountableFigures(const std::string& id, int number)
{
    _hasSickFigure = true;
    _countableFiguresNumber += number;
    _countableFiguresMapper[id] = number;
}

void CatchMeLevel::addDoctorBag(int number)
{
    _hasDoctorBag = true;
    _countableFiguresNumber += number;
    _countableFiguresMapper[LevelFactory::DOCTOR_BAG] = number;
}

void CatchMeLevel::makeCountableFigures()
{
    // Two at once for 30 seconds at 1500 ms make 2 * 30 / 1.5 = 40 slots; with 5 countable
    // figures, 34 healthy ones remain. The interval must be above 0, as it is the divisor.
    const double slots = _figuresPeekedAtOnce * _levelTime / (static_cast<double>(_intervalTime) / 1000.0);
    _healthyFiguresNumber = static_cast<int>(slots) - _countableFiguresNumber - 1;
}

Ref<ITutorialController> Level1Tutorial::createTutorial(ICatchMeAssets& assets, Ref<ISoundPlayer> soundPlayer)
{
    return make<TutorialLevelOneController>(assets, std::move(soundPlayer));
}

void Level21::doctorBagTutorialStart(Timer& levelTimer, ICatchMeGameView& view, const std::string& location,
                                     IPeekInterval& peekInterval)
{
    view.startDoctorBagTutorial(location);
    levelTimer.stop();
    // A timed driver also ignores its timer from here on, so the bag's peek does not run out.
    peekInterval.stopIntervals();
}

// Restarts the level clock only; this method is not given the driver, so it cannot resume the
// peeks.
void Level21::doctorBagTutorialStop(Timer& levelTimer, ICatchMeGameView& view)
{
    levelTimer.start();
    view.stopDoctorBagTutorial();
}

} // namespace lunko::catchme
