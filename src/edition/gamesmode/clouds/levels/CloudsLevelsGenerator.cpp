/*
 * Lists the factories in the order of the levels and builds a level when asked for its index. A
 * factory that makes two levels in a row is registered twice.
 */
#include "edition/gamesmode/clouds/levels/CloudsLevelsGenerator.h"

#include "edition/gamesmode/clouds/levels/factories/LevelFactory.h"

namespace lunko::clouds {

namespace {

template <class Level>
Ref<LevelFactory> factoryOf(const IBoardSet& aliases, std::size_t numberOfPairs = 1)
{
    // The function pointer is what lets the one `LevelFactory` type build any level class.
    return make<LevelFactory>(aliases, &LevelFactory::levelClass<Level>, numberOfPairs);
}

} // namespace

CloudsLevelsGenerator::CloudsLevelsGenerator(const IBoardSet& aliases)
{
    // Each factory, and how many levels in a row it makes.
    const std::pair<Ref<LevelFactory>, int> levels[] = {
        {make<LevelTutorialFactory>(aliases), 1}, {factoryOf<Level2>(aliases), 1},
        {factoryOf<Level34>(aliases), 2},         {factoryOf<Level56>(aliases), 2},
        {factoryOf<Level78>(aliases), 2},         {factoryOf<Level910>(aliases, 2), 2},
        {factoryOf<Level1112>(aliases), 2},       {factoryOf<Level1314>(aliases), 2},
        {factoryOf<Level15>(aliases, 2), 1},      {factoryOf<Level16>(aliases), 1},
        {factoryOf<Level1718>(aliases), 2},       {factoryOf<Level19>(aliases), 1},
        {factoryOf<Level20>(aliases), 1},         {factoryOf<Level21>(aliases), 1},
        {factoryOf<Level22>(aliases), 1},         {factoryOf<Level2324>(aliases), 2},
        {factoryOf<Level25>(aliases), 1},
    };
    for (const auto& [factory, count] : levels) {
        // The same object is added again, not a copy. Levels 3 and 4 thus share one turn counter,
        // and the later request goes on with the next figure.
        for (int level = 0; level < count; ++level)
            addLevelFactory(factory);
    }
}

Ref<ILevel> CloudsLevelsGenerator::getLevel(int levelIndex)
{
    // Throws `std::bad_cast` for a factory of another type; the constructor adds none.
    auto& factory = dynamic_cast<LevelFactory&>(selectLevel(levelIndex));
    // Passed on at each request, so a level gets the object factory that was set last.
    factory.setGameObjectFactory(_gameObjectFactory);
    return factory.generateLevel();
}

} // namespace lunko::clouds
