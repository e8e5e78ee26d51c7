/*
 * Lets a plain function serve as a level factory, and moves the current position whenever a level
 * is selected.
 */
#include "library/modules/gamesmode/level/LevelsGenerator.h"

#include "library/util/Ensure.h"

namespace lunko {
namespace {

class FunctionLevelFactory final : public ILevelFactory {
public:
    explicit FunctionLevelFactory(std::function<Ref<ILevel>()> generate) : _generate(std::move(generate)) {}

    Ref<ILevel> generateLevel() override { return _generate(); }

private:
    std::function<Ref<ILevel>()> _generate;
};

} // namespace

void LevelsGenerator::addLevel(std::function<Ref<ILevel>()> generateLevel)
{
    addLevelFactory(make<FunctionLevelFactory>(std::move(generateLevel)));
}

ILevelFactory& LevelsGenerator::selectLevel(int levelIndex)
{
    // With three levels, 0 to 2 pass. Asking for the next level after the last one arrives here as
    // 3 and is refused.
    Ensure::isTrue(levelIndex >= 0 && levelIndex < totalLevels(), "The factory of the level doesn't exist.");
    _currentLevelIndex = levelIndex;
    return *_levelFactories[static_cast<std::size_t>(levelIndex)];
}

} // namespace lunko
