/*
 * Builds the configuration from which a level is made: its paths come from the LEVELS table, its
 * armature names from a number, and its figures and brushes from a list filled in the constructor.
 * A concrete factory's generateLevel calls configurationOf with its own level number, makes the
 * level from the result and passes it through handOut. The table is indexed by level number, while
 * the armature names use the art number, so the two must not be swapped.
 */
#include "edition/gamesmode/painterpaths/levels/levelsfactories/LevelFactory.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Text.h"
#include "runtime/core/Error.h"

namespace lunko::painterpaths {

namespace {

constexpr char CHEF_BRUSH_ANIMATION[] = "brush_chef";
constexpr char PAINTER_BRUSH_ANIMATION[] = "brush_painter";
constexpr char FIREMAN_BRUSH_ANIMATION[] = "brush_fireman";
constexpr char DOCTOR_BRUSH_ANIMATION[] = "brush_doctor";

// Short names that keep the table below readable. Being constexpr, they have their values before
// the vectors of LEVELS are built at run time.
constexpr const char* PARK = LunkoTownBoardSet::PARK;
constexpr const char* SQUARE = LunkoTownBoardSet::TOWNSQUARE;
constexpr const char* SHOP = LunkoTownBoardSet::SHOP;
constexpr const char* SCHOOL = LunkoTownBoardSet::SCHOOL;

// In the order and the direction of the curves path_1, path_2... in each picture's sheet.
// clang-format off
const std::vector<LevelFactory::PathEnds> LEVELS[] = {
    {{PARK, SQUARE}, {SQUARE, PARK}}, // umbrella
    {{SHOP, SCHOOL}, {SCHOOL, SHOP}}, // turtle
    {{PARK, SCHOOL}, {SCHOOL, PARK}}, // aeroplane
    {{SQUARE, PARK}, {SHOP, SQUARE}}, // fish
    {{PARK, SQUARE}, {SQUARE, SHOP}, {SHOP, PARK}}, // pizza
    {{SQUARE, SHOP}, {SHOP, SCHOOL}, {SCHOOL, SQUARE}}, // snail
    {{SHOP, PARK}, {PARK, SCHOOL}, {SCHOOL, SHOP}}, // whale
    {{SHOP, SCHOOL}, {SCHOOL, PARK}, {PARK, SHOP}}, // train
    {{PARK, SCHOOL}, {SCHOOL, SHOP}, {SHOP, PARK}}, // duck
    {{SCHOOL, SQUARE}, {SQUARE, SHOP}, {SHOP, SCHOOL}}, // dinosaur
    {{SHOP, SCHOOL}, {SCHOOL, SQUARE}, {SQUARE, PARK}, {PARK, SHOP}}, // house
    {{SQUARE, SCHOOL}, {SCHOOL, PARK}, {PARK, SHOP}, {SHOP, SQUARE}}, // butterfly
    {{SHOP, SCHOOL}, {PARK, SQUARE}, {SQUARE, SCHOOL}, {SCHOOL, SQUARE}}, // rocket
    {{SCHOOL, SQUARE}, {SHOP, PARK}, {PARK, SQUARE}, {SHOP, SCHOOL}}, // fire_engine
    {{PARK, SHOP}, {SCHOOL, SQUARE}, {PARK, SQUARE}, {SHOP, SCHOOL}}, // castle
    {{SCHOOL, SHOP}, {SQUARE, SHOP}, {SCHOOL, SHOP}, {SQUARE, SHOP}}, // crocodile
    {{SCHOOL, SQUARE}, {PARK, SHOP}, {SCHOOL, PARK}, {SQUARE, SHOP}}, // sweet
    {{SQUARE, SHOP}, {SCHOOL, SQUARE}, {SQUARE, PARK}, {SHOP, PARK}}, // kite
    {{SHOP, PARK}, {SQUARE, PARK}, {SCHOOL, SHOP}, {SCHOOL, PARK}}, // mouse
    {{SCHOOL, SHOP}, {SQUARE, PARK}, {SCHOOL, SQUARE}, {SHOP, PARK}}, // cat
    {{SCHOOL, SHOP}, {SQUARE, PARK}, {SQUARE, SHOP}, {SQUARE, PARK}}, // helicopter
    {{PARK, SQUARE}, {SCHOOL, SHOP}, {SCHOOL, PARK}, {SHOP, PARK}}, // elephant
    {{SCHOOL, PARK}, {SCHOOL, PARK}, {SQUARE, PARK}, {SHOP, PARK}, {SCHOOL, SHOP}}, // boat
    {{SHOP, SQUARE}, {SCHOOL, SQUARE}, {SCHOOL, PARK}, {SQUARE, PARK}, {SCHOOL, SHOP}}, // cup
    {{SCHOOL, SHOP}, {SQUARE, PARK}, {PARK, SCHOOL}, {SHOP, PARK}, {PARK, SQUARE}, {SHOP, SCHOOL}}, // cake
};
// clang-format on

} // namespace

LevelFactory::LevelFactory()
{
    const auto brush = [](const char* name) { return BrushConfiguration(std::nullopt, name); };
    // Pairs each figure alias with its brush animation. configurationOf copies the whole list into
    // every configuration, so a change here reaches all levels.
    _figureConfigurations = {{LunkoTownBoardSet::CHEF, brush(CHEF_BRUSH_ANIMATION)},
                             {LunkoTownBoardSet::PAINTER, brush(PAINTER_BRUSH_ANIMATION)},
                             {LunkoTownBoardSet::FIREMAN, brush(FIREMAN_BRUSH_ANIMATION)},
                             {LunkoTownBoardSet::DOCTOR, brush(DOCTOR_BRUSH_ANIMATION)}};
}

Ref<ILevel> LevelFactory::generateLevel()
{
    // Reached only when a derived factory does not override this method; both factory templates in
    // the header do.
    throw Error("Must override Concrete Class");
}

LevelConfiguration LevelFactory::configurationOf(int levelNumber) const
{
    // May differ from levelNumber, and is used for names only.
    const int artNumber = PainterPathsAssets::artNumberOf(levelNumber);
    LevelConfiguration level{
        .guideLineConfigurations = {},
        .figureConfigurations = _figureConfigurations,
        .solutionArmatureName = substitute("level{0}/solution", artNumber),
        .levelGuideArmatureName = substitute("level{0}/level_{0}_guide", artNumber),
    };
    // The table starts at 0 and levels at 1, so level 4 reads row 3 and gets two paths, SQUARE to
    // PARK and SHOP to SQUARE. There is no range check: levelNumber must lie between 1 and 25, the
    // number of rows.
    for (int number = 1; const auto& [locationA, locationB] : LEVELS[levelNumber - 1]) {
        // Numbering starts at 1 for each level, so the order of a row decides which curve gets
        // which pair of ends. Reordering a row would attach its locations to the wrong curves.
        const std::string name = substitute("path_{0}", number++);
        // The path's name is passed twice: within the full graphics name and on its own. For art
        // number 4, the first path gives "level4/graphics/path_1" and "path_1".
        level.guideLineConfigurations.push_back(
            {locationA, locationB, substitute("level{0}/graphics/{1}", artNumber, name), name});
    }
    return level;
}

Ref<ILevel> LevelFactory::handOut(const Ref<PainterPathsLevel>& level)
{
    // Done here so that every level made through handOut has its brush type set before the caller
    // receives it.
    level->setBrushConfigurationTypeToFigure();
    return level;
}

} // namespace lunko::painterpaths
