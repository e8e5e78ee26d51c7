/*
 * Chooses which figures and tools a level asks for, then has the level class build itself from
 * them. The orders are shuffled once in the constructor and then walked in turn, so repeats are
 * spread out over later requests.
 */
#include "edition/gamesmode/clouds/levels/factories/LevelFactory.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/ArrayShuffler.h"

namespace lunko::clouds {

LevelFactory::LevelFactory(const IBoardSet& boardSet, LevelClass levelClass, std::size_t numberOfPairs)
    : _levelClass(levelClass), _numberOfPairs(numberOfPairs),
      _figures(ArrayShuffler::shuffleVectorOfStrings(boardSet.figuresAliases())),
      _clouds{
          {LunkoTownBoardSet::FIREMAN, {"cloud_extinguisher", "cloud_fireman_hat"}},
          {LunkoTownBoardSet::PAINTER, {"cloud_palete", "cloud_pencil"}},
          {LunkoTownBoardSet::DOCTOR, {"cloud_doc_case", "cloud_plaster"}},
          {LunkoTownBoardSet::CHEF, {"cloud_pot", "cloud_blender"}},
      }
{
    for (auto& [figure, clouds] : _clouds)
        clouds = ArrayShuffler::shuffleVectorOfStrings(clouds);
}

Ref<ILevel> LevelFactory::generateLevel()
{
    FiguresForClouds pairs;
    while (pairs.size() < _numberOfPairs)
        pairs.push_back(nextPair());
    // Needs `setGameObjectFactory` first, as the level receives whatever is held now.
    return _levelClass(std::move(pairs), _gameObjectFactory);
}

FigureForCloud LevelFactory::nextPair()
{
    const std::string& figure = getNextFigureAlias();
    return {getNextCloudForFigure(figure), figure};
}

const std::string& LevelFactory::getNextFigureAlias()
{
    // Wraps around: with four figures, the fifth request has 4 % 4 = 0 and gets the first one
    // again.
    return _figures[_figuresHandedOut++ % _figures.size()];
}

const std::string& LevelFactory::getNextCloudForFigure(const std::string& figureAlias)
{
    std::vector<std::string>& clouds = _clouds.at(figureAlias);
    // With tools a and b, the swap gives b, then a, then b. `at` above throws for a figure that
    // has no tools listed.
    std::swap(clouds.front(), clouds.back());
    return clouds.front();
}

LevelTutorialFactory::LevelTutorialFactory(const IBoardSet& boardSet)
    : LevelFactory(boardSet, &levelClass<LevelTutorial>, 1)
{}

FigureForCloud LevelTutorialFactory::nextPair()
{
    // Leaves the turn counter alone, so a replay asks for the same pair.
    return {"cloud_extinguisher", LunkoTownBoardSet::FIREMAN};
}

} // namespace lunko::clouds
