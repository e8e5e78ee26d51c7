#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/painterpaths/levels/levelsfactories/LevelFactory.h"

namespace lunko::painterpaths {

PainterPathLevelGenerator::PainterPathLevelGenerator(const Ref<IBoardSet>& boardSet)
{
    constexpr const char* PARK = LunkoTownBoardSet::PARK;
    constexpr const char* SQUARE = LunkoTownBoardSet::TOWNSQUARE;
    constexpr const char* SHOP = LunkoTownBoardSet::SHOP;
    constexpr const char* SCHOOL = LunkoTownBoardSet::SCHOOL;

    // In the order and the direction of the curves path_1, path_2... in each picture's sheet.
    // clang-format off
    const std::vector<LevelFactory::PathEnds> levels[] = {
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

    for (const auto& paths : levels)
        addLevelFactory(make<LevelFactory>(totalLevels() + 1, paths, boardSet));
}

} // namespace lunko::painterpaths
