#include "edition/gamesmode/painterpaths/levels/levelsfactories/LevelFactory.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsTutorialLevels.h"
#include "library/util/Text.h"

namespace lunko::painterpaths {

namespace {

constexpr char CHEF_BRUSH_ANIMATION[] = "brush_chef";
constexpr char PAINTER_BRUSH_ANIMATION[] = "brush_painter";
constexpr char FIREMAN_BRUSH_ANIMATION[] = "brush_fireman";
constexpr char DOCTOR_BRUSH_ANIMATION[] = "brush_doctor";

LevelConfiguration configure(int artNumber, const std::vector<LevelFactory::PathEnds>& paths)
{
    const auto brush = [](const char* name) { return BrushConfiguration(std::nullopt, name); };
    LevelConfiguration level{
        .guideLineConfigurations = {},
        .figureConfigurations = {{LunkoTownBoardSet::CHEF, brush(CHEF_BRUSH_ANIMATION)},
                                 {LunkoTownBoardSet::PAINTER, brush(PAINTER_BRUSH_ANIMATION)},
                                 {LunkoTownBoardSet::FIREMAN, brush(FIREMAN_BRUSH_ANIMATION)},
                                 {LunkoTownBoardSet::DOCTOR, brush(DOCTOR_BRUSH_ANIMATION)}},
        .solutionArmatureName = substitute("level{0}/solution", artNumber),
        .guideArmatureName = substitute("level{0}/level_{0}_guide", artNumber),
    };
    for (int number = 1; const auto& [locationA, locationB] : paths) {
        const std::string name = substitute("path_{0}", number++);
        level.guideLineConfigurations.push_back(
            {locationA, locationB, substitute("level{0}/graphics/{1}", artNumber, name), name});
    }
    return level;
}

} // namespace

Ref<ILevel> LevelFactory::generateLevel()
{
    LevelConfiguration configuration = configure(PainterPathsAssets::artNumberOf(_levelNumber), _paths);
    Ref<PainterPathsLevel> level;
    if (_levelNumber == 1)
        level = make<PainterPathsTutorialLevel1>(std::move(configuration), _boardSet);
    else if (_levelNumber == 2)
        level = make<PainterPathsTutorialLevel2>(std::move(configuration), _boardSet);
    else
        level = make<PainterPathsLevel>(std::move(configuration));
    level->setBrushConfigurationTypeToFigure();
    return level;
}

} // namespace lunko::painterpaths
