#include "edition/gamesmode/clouds/levels/CloudsLevelsGenerator.h"

#include "edition/gamesmode/clouds/gameobjects/Bird.h"
#include "edition/gamesmode/clouds/gameobjects/Springboard.h"
#include "edition/gamesmode/clouds/gameobjects/WeatherClouds.h"
#include "edition/gamesmode/clouds/levels/factories/LevelFactory.h"

namespace lunko::clouds {

namespace {

using enum Direction;
using Sky = GameObjectFactory;
using Pairs = const FiguresForClouds&;

constexpr auto SHOP = CloudsAssets::LOCATION_SHOP;
constexpr auto PARK = CloudsAssets::LOCATION_PARK;
constexpr auto TOWNSQUARE = CloudsAssets::LOCATION_TOWNSQUARE;
constexpr auto SCHOOL = CloudsAssets::LOCATION_SCHOOL;
constexpr auto PARK_TOWNSQUARE = CloudsAssets::LOCATION_PARK_TOWNSQUARE;
constexpr auto TOWNSQUARE_SCHOOL = CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL;
constexpr auto SHOP_PARK = CloudsAssets::LOCATION_SHOP_PARK;
constexpr double MIDDLE = Springboard::SINGLE_SPRINGBOARD_X_LOCATION;
constexpr double TOP_ROW = Cloud::SINGLE_CLOUD_Y_LOCATION;

/// The right one always stands under thunder.
void addTwoSpringboards(Sky& sky, const char* left, const char* right)
{
    sky.addSpringboard(left, Springboard::LOCATION_LEFT_X);
    sky.addSpringboard(right, Springboard::LOCATION_RIGHT_X, false);
}

void addRain(Sky& sky)
{
    sky.addRainingCloud(RainingCloud::LOCATION_TOP_LEFT_CORNER_X);
    sky.addRainingCloud(RainingCloud::LOCATION_TOP_RIGHT_CORNER_X);
}

void addWindOverThunder(Sky& sky)
{
    sky.addBlowingCloud(Right, 208);
    sky.addThunderCloud(1374, 450);
}

void addBirdOverBreakingCloud(Sky& sky, Pairs pairs, double birdSpeed)
{
    sky.addSpringboard(SCHOOL, MIDDLE);
    sky.addCloud(pairs[0].cloud, TOP_ROW);
    sky.addBreakingCloud(MIDDLE, 520);
    sky.addBird(350, Left, birdSpeed);
}

void levels1And2(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(SHOP, MIDDLE);
    sky.addCloud(pairs[0].cloud, TOP_ROW);
}

void levels3And4(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(TOWNSQUARE, MIDDLE);
    sky.addBird(Bird::SINGLE_BIRD_Y_LOCATION, Left);
    sky.addCloud(pairs[0].cloud, TOP_ROW);
}

void levels5And6(Sky& sky, Pairs pairs)
{
    levels1And2(sky, pairs);
    sky.addBird(Bird::TWO_BIRDS_UPPER_Y_LOCATION, Left);
    sky.addBird(Bird::TWO_BIRDS_LOWER_Y_LOCATION, Right, 0.7);
}

void levels7And8(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(SCHOOL, MIDDLE);
    sky.addMovingCloud(pairs[0].cloud, TOP_ROW, Right);
    addRain(sky);
}

void levels9And10(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(TOWNSQUARE, MIDDLE);
    sky.addMovingCloud(pairs[0].cloud, Cloud::TWO_CLOUDS_UPPER_Y_LOCATION, Right);
    sky.addMovingCloud(pairs[1].cloud, Cloud::TWO_CLOUDS_LOWER_Y_LOCATION, Left);
    addRain(sky);
}

void levels11And12(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(PARK, MIDDLE);
    sky.addMovingCloud(pairs[0].cloud, TOP_ROW, Left);
    addRain(sky);
    sky.addBird(350, Left);
    sky.addBird(543, Right, 0.8);
}

void levels13And14(Sky& sky, Pairs pairs)
{
    addTwoSpringboards(sky, PARK, TOWNSQUARE);
    addWindOverThunder(sky);
    sky.addCloud(pairs[0].cloud, 230, 1386);
}

void level15(Sky& sky, Pairs pairs)
{
    addTwoSpringboards(sky, TOWNSQUARE, SCHOOL);
    addWindOverThunder(sky);
    sky.addCloud(pairs[0].cloud, 230, 1254);
    sky.addCloud(pairs[1].cloud, 230, 1577);
}

void level16(Sky& sky, Pairs pairs)
{
    addTwoSpringboards(sky, TOWNSQUARE, SCHOOL);
    addWindOverThunder(sky);
    sky.addVerticalMovingCloud(pairs[0].cloud, 1374, Bottom, 128, 343);
}

void levels17And18(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(SHOP, MIDDLE);
    sky.addMovingCloud(pairs[0].cloud, TOP_ROW, Right);
    sky.addBreakingCloud(MIDDLE, 380);
    addRain(sky);
}

void level19(Sky& sky, Pairs pairs)
{
    addBirdOverBreakingCloud(sky, pairs, 1);
}

void level20(Sky& sky, Pairs pairs)
{
    addBirdOverBreakingCloud(sky, pairs, 1.5);
}

/// The breaking cloud keeps the tool away from the left springboard.
void level21(Sky& sky, Pairs pairs)
{
    addTwoSpringboards(sky, TOWNSQUARE, SCHOOL);
    sky.addThunderCloud(1398, 420);
    const Ref<BreakingCloud> barrier = sky.addBreakingCloud(650, 230);
    Cloud* tool = sky.addMovingCloud(pairs[0].cloud, 270, Right, 1055, 1448).get();
    barrier->cloudDestroyedEvent().set({tool, [tool] { tool->updateLeftBorderX(600); }});
}

void level22(Sky& sky, Pairs pairs)
{
    addTwoSpringboards(sky, TOWNSQUARE, SCHOOL);
    sky.addBlowingCloud(Right, 357);
    sky.addThunderCloud(1480, 450);
    sky.addCryingCloud(MIDDLE, 128);
    sky.addCloud(pairs[0].cloud, 335, 1468);
}

void levels23And24(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(SHOP, Springboard::LOCATION_LEFT_X);
    sky.addBlowingCloud(Right, 357);
    sky.addCryingCloud(MIDDLE, 118);
    sky.addVerticalMovingCloud(pairs[0].cloud, 1468, Bottom, 180, 720);
}

void level25(Sky& sky, Pairs pairs)
{
    sky.addSpringboard(PARK, Springboard::LOCATION_LEFT_X);
    sky.addBlowingMovingCloud(Right, 700, 360, 700, 1.4, 3500);
    sky.addCryingCloud(MIDDLE, 118);
    sky.addCloud(pairs[0].cloud, 440, 1468);
}

// Levels, pairs, background, objects.
constexpr LevelLayout LAYOUTS[] = {
    {1, 1, SHOP, levels1And2, LevelLayout::Tutorial::FirstLevel},
    {1, 1, SHOP, levels1And2, LevelLayout::Tutorial::SecondLevel},
    {2, 1, TOWNSQUARE, levels3And4},
    {2, 1, SHOP, levels5And6},
    {2, 1, SCHOOL, levels7And8},
    {2, 2, TOWNSQUARE, levels9And10},
    {2, 1, PARK, levels11And12},
    {2, 1, PARK_TOWNSQUARE, levels13And14},
    {1, 2, TOWNSQUARE_SCHOOL, level15},
    {1, 1, TOWNSQUARE_SCHOOL, level16},
    {2, 1, SHOP, levels17And18},
    {1, 1, SCHOOL, level19},
    {1, 1, SCHOOL, level20},
    {1, 1, TOWNSQUARE_SCHOOL, level21},
    {1, 1, TOWNSQUARE_SCHOOL, level22},
    {2, 1, SHOP_PARK, levels23And24},
    {1, 1, PARK_TOWNSQUARE, level25},
};

} // namespace

CloudsLevelsGenerator::CloudsLevelsGenerator(const IBoardSet& aliases)
{
    for (const LevelLayout& layout : LAYOUTS) {
        const Ref<LevelFactory> factory = layout.tutorial == LevelLayout::Tutorial::FirstLevel
                                              ? make<LevelTutorialFactory>(aliases, layout)
                                              : make<LevelFactory>(aliases, layout);
        for (int level = 0; level < layout.levels; ++level)
            addLevelFactory(factory);
    }
}

Ref<ILevel> CloudsLevelsGenerator::getLevel(int levelIndex)
{
    auto& factory = dynamic_cast<LevelFactory&>(selectLevel(levelIndex));
    factory.setGameObjectFactory(_gameObjectFactory);
    return factory.generateLevel();
}

} // namespace lunko::clouds
