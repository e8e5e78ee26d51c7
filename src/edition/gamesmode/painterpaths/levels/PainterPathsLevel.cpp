/*
 * Turns a level's configuration into game objects. Handing out a path uses up its configuration,
 * whereas the solution and the figures can be made again and again.
 */
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"

#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

namespace lunko::painterpaths {

Paths PainterPathsLevel::getLevelStepNextGuideLines(IAssets& assets)
{
    std::vector<PathConfiguration>& remaining = _configuration.guideLineConfigurations;
    Paths paths;
    while (paths.size() < NUMBER_OF_PATHS_FOR_LEVEL_STEP && !remaining.empty()) {
        // The loop condition ensures that at least one path is left. choosePath() must return an
        // index below the count: with three left, 0, 1 or 2.
        const auto chosen = remaining.begin() + choosePath(static_cast<int>(remaining.size()));
        paths.push_back(make<Path>(*chosen, _configuration.levelGuideArmatureName, assets));
        // The path has its own copy of the configuration by now; erasing invalidates the iterator,
        // so it has to come last.
        remaining.erase(chosen);
    }
    return paths;
}

Ref<LevelSolution> PainterPathsLevel::getLevelSolution(IAssets& assets, Ref<ISoundPlayer> soundPlayer) const
{
    return make<LevelSolution>(_configuration.solutionArmatureName, assets, std::move(soundPlayer));
}

Figures PainterPathsLevel::getFigures(IAssets& assets, const Ref<ISoundPlayer>& soundPlayer) const
{
    Figures figures;
    for (const FigureConfiguration& figure : _configuration.figureConfigurations)
        figures.push_back(make<Figure>(assets, figure, soundPlayer));
    return figures;
}

int PainterPathsLevel::choosePath(int remainingCount) const
{
    return runtime().random().below(remainingCount);
}

} // namespace lunko::painterpaths
