/*
 * Turns a row of the level table into a level: it gathers figures and locations, lets makeLevel()
 * create the object, then copies the row's values into it. The shuffled order and its index live
 * as long as the factory, so a level generated again goes on with the next figures.
 */
#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/ArrayShuffler.h"

namespace lunko::catchme {

LevelFactory::LevelFactory(Ref<IBoardSet> boardSet, LevelRow row)
    : _boardSet(std::move(boardSet)), _row(std::move(row)),
      _shuffledFigures(ArrayShuffler::shuffleVectorOfStrings(_boardSet->figuresAliases()))
{}

// The index starts at -1, so three figures come out as 0, 1, 2, 0. The board set must have at
// least one figure, or the divisor is 0.
const std::string& LevelFactory::getNextFigureAlias()
{
    _nextFigureIndex = (_nextFigureIndex + 1) % static_cast<int>(_shuffledFigures.size());
    return _shuffledFigures[static_cast<std::size_t>(_nextFigureIndex)];
}

Ref<ILevel> LevelFactory::generateLevel()
{
    std::vector<std::string> figures = _row.figures;
    for (int drawn = 0; drawn < _row.drawnFigures; ++drawn)
        figures.push_back(getNextFigureAlias());
    std::vector<std::string> locations =
        _row.isAtShopOnly ? std::vector<std::string>{LunkoTownBoardSet::SHOP} : _boardSet->locationsAliases();

    const Ref<CatchMeLevel> level = makeLevel(std::move(figures), std::move(locations));
    level->setFiguresPeekedAtOnce(_row.atOnce);
    level->setLevelTime(_row.seconds);
    level->setIntervalTime(_row.interval);
    level->setChallengeNarration(_row.narration);
    for (const auto& [id, count] : _row.sick)
        level->addCountableFigures(id, count);
    // Has to follow the setters and the sick counts, because the result is computed from them.
    if (!_row.sick.empty())
        level->makeCountableFigures();
    if (_row.bags > 0)
        level->addDoctorBag(_row.bags);
    return level;
}

} // namespace lunko::catchme
