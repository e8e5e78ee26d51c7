/*
 * Builds the sky of each level once its background is ready. Every override places its
 * springboards first, then its obstacles and tools, and ends with the base method, which announces
 * the level; anything placed after that would come too late for listeners. The order of the calls
 * matters, as figures are tested against objects in the order of making. Heights grow downwards,
 * so a smaller y is higher in the sky.
 */
#include "edition/gamesmode/clouds/levels/Levels.h"

#include "edition/gamesmode/clouds/gameobjects/Bird.h"
#include "edition/gamesmode/clouds/gameobjects/BreakingCloud.h"
#include "edition/gamesmode/clouds/gameobjects/Springboard.h"
#include "edition/gamesmode/clouds/gameobjects/WeatherClouds.h"

namespace lunko::clouds {

namespace {

using enum Direction;

constexpr auto SHOP = CloudsAssets::LOCATION_SHOP;
constexpr auto PARK = CloudsAssets::LOCATION_PARK;
constexpr auto TOWNSQUARE = CloudsAssets::LOCATION_TOWNSQUARE;
constexpr auto SCHOOL = CloudsAssets::LOCATION_SCHOOL;
constexpr double MIDDLE = Springboard::SINGLE_SPRINGBOARD_X_LOCATION;
constexpr double TOP_ROW = Cloud::SINGLE_CLOUD_Y_LOCATION;

/// The right one always stands under thunder.
void addTwoSpringboards(GameObjectFactory& sky, const char* left, const char* right)
{
    // Counts as the correct one, by the default of the last argument; the right one passes false.
    sky.addSpringboard(left, Springboard::LOCATION_LEFT_X);
    sky.addSpringboard(right, Springboard::LOCATION_RIGHT_X, false);
}

void addRain(GameObjectFactory& sky)
{
    sky.addRainingCloud(RainingCloud::LOCATION_TOP_LEFT_CORNER_X);
    sky.addRainingCloud(RainingCloud::LOCATION_TOP_RIGHT_CORNER_X);
}

void addWindOverThunder(GameObjectFactory& sky)
{
    // The wind blows to the right at height 208. The thunder hangs below it at x 1374, which is 24
    // left of the right springboard at 1398.
    sky.addBlowingCloud(Right, 208);
    sky.addThunderCloud(1374, 450);
}

/// The sky of the first levels, which teach.
void addToolOverShop(GameObjectFactory& sky, const FigureForCloud& pair)
{
    sky.addSpringboard(SHOP, MIDDLE);
    sky.addCloud(pair.cloud, TOP_ROW);
}

// Springboard, breaking cloud and tool share x 1024, as that is also the default of `addCloud`.
// The breaking cloud is therefore on the straight line to the tool. The bird's speed is all that
// differs between the two levels that use this.
void addToolOverBreakingCloud(GameObjectFactory& sky, const FigureForCloud& pair, double birdSpeed)
{
    sky.addSpringboard(SCHOOL, MIDDLE);
    sky.addCloud(pair.cloud, TOP_ROW);
    sky.addBreakingCloud(MIDDLE, 520);
    sky.addBird(350, Left, birdSpeed);
}

} // namespace

void LevelTutorial::onBackgroundReady()
{
    addToolOverShop(factory(), getFigureCloudPair(0));
    CloudsLevel::onBackgroundReady();
}

Ref<ITutorial> LevelTutorial::createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const
{
    return make<FirstLevelTutorial>(assets, std::move(tutorialSoundPlayer));
}

void Level2::onBackgroundReady()
{
    addToolOverShop(factory(), getFigureCloudPair(0));
    CloudsLevel::onBackgroundReady();
}

Ref<ITutorial> Level2::createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const
{
    return make<SecondLevelTutorial>(assets, std::move(tutorialSoundPlayer));
}

void Level34::onBackgroundReady()
{
    factory().addSpringboard(TOWNSQUARE, MIDDLE);
    // Made before the tool, so a figure is tested against the bird first. `Level56` has it the
    // other way round.
    factory().addBird(Bird::SINGLE_BIRD_Y_LOCATION, Left);
    factory().addCloud(getFigureCloudPair(0).cloud, TOP_ROW);
    CloudsLevel::onBackgroundReady();
}

void Level56::onBackgroundReady()
{
    factory().addSpringboard(SHOP, MIDDLE);
    factory().addCloud(getFigureCloudPair(0).cloud, TOP_ROW);
    factory().addBird(Bird::TWO_BIRDS_UPPER_Y_LOCATION, Left);
    // Crosses against the upper bird, at 0.7 of its speed factor.
    factory().addBird(Bird::TWO_BIRDS_LOWER_Y_LOCATION, Right, 0.7);
    CloudsLevel::onBackgroundReady();
}

void Level78::onBackgroundReady()
{
    factory().addSpringboard(SCHOOL, MIDDLE);
    // Travels between the default borders 600 and 1448, whose middle is the springboard's 1024,
    // and starts from the right.
    factory().addMovingCloud(getFigureCloudPair(0).cloud, TOP_ROW, Right);
    addRain(factory());
    CloudsLevel::onBackgroundReady();
}

void Level910::onBackgroundReady()
{
    factory().addSpringboard(TOWNSQUARE, MIDDLE);
    factory().addMovingCloud(getFigureCloudPair(0).cloud, Cloud::TWO_CLOUDS_UPPER_Y_LOCATION, Right);
    // The second pair is sure to exist, because the constructor demands two; `at` would throw
    // otherwise.
    factory().addMovingCloud(getFigureCloudPair(1).cloud, Cloud::TWO_CLOUDS_LOWER_Y_LOCATION, Left);
    addRain(factory());
    CloudsLevel::onBackgroundReady();
}

void Level1112::onBackgroundReady()
{
    factory().addSpringboard(PARK, MIDDLE);
    factory().addMovingCloud(getFigureCloudPair(0).cloud, TOP_ROW, Left);
    addRain(factory());
    factory().addBird(350, Left);
    // The lower of the two birds, coming from the other side and slower.
    factory().addBird(543, Right, 0.8);
    CloudsLevel::onBackgroundReady();
}

void Level1314::onBackgroundReady()
{
    addTwoSpringboards(factory(), PARK, TOWNSQUARE);
    addWindOverThunder(factory());
    // Above the thunder at 1374, 450, and close to the height of the wind, 208, which blows this
    // way from the left.
    factory().addCloud(getFigureCloudPair(0).cloud, 230, 1386);
    CloudsLevel::onBackgroundReady();
}

void Level15::onBackgroundReady()
{
    addTwoSpringboards(factory(), TOWNSQUARE, SCHOOL);
    addWindOverThunder(factory());
    // The two tools hang at one height on either side of the thunder: 1254 and 1577 against 1374.
    factory().addCloud(getFigureCloudPair(0).cloud, 230, 1254);
    factory().addCloud(getFigureCloudPair(1).cloud, 230, 1577);
    CloudsLevel::onBackgroundReady();
}

void Level16::onBackgroundReady()
{
    addTwoSpringboards(factory(), TOWNSQUARE, SCHOOL);
    addWindOverThunder(factory());
    // Moves straight above the thunder, which has the same x. Even its lowest point, 343, stays
    // over the thunder's 450.
    factory().addVerticalMovingCloud(getFigureCloudPair(0).cloud, 1374, Bottom, 128, 343);
    CloudsLevel::onBackgroundReady();
}

void Level1718::onBackgroundReady()
{
    factory().addSpringboard(SHOP, MIDDLE);
    factory().addMovingCloud(getFigureCloudPair(0).cloud, TOP_ROW, Right);
    factory().addBreakingCloud(MIDDLE, 380);
    addRain(factory());
    CloudsLevel::onBackgroundReady();
}

void Level19::onBackgroundReady()
{
    addToolOverBreakingCloud(factory(), getFigureCloudPair(0), 1);
    CloudsLevel::onBackgroundReady();
}

void Level20::onBackgroundReady()
{
    addToolOverBreakingCloud(factory(), getFigureCloudPair(0), 1.5);
    CloudsLevel::onBackgroundReady();
}

void Level21::onBackgroundReady()
{
    addTwoSpringboards(factory(), TOWNSQUARE, SCHOOL);
    factory().addThunderCloud(1398, 420);
    _breakingCloud = factory().addBreakingCloud(650, 230);
    // The tool turns back at 1055 for now, short of the middle at 1024, and so never gets over the
    // left springboard at 650.
    _cloud = factory().addMovingCloud(getFigureCloudPair(0).cloud, 270, Right, 1055, 1448);
    // With the breaking cloud gone, the left border drops from 1055 to 600 and the tool's path
    // takes in x 650. The callback runs after this method has returned, so it reaches the tool
    // through the member, which is set by then.
    _breakingCloud->cloudDestroyedEvent().set({this, [this] { _cloud->updateLeftBorderX(600); }});
    CloudsLevel::onBackgroundReady();
}

void Level22::onBackgroundReady()
{
    addTwoSpringboards(factory(), TOWNSQUARE, SCHOOL);
    factory().addBlowingCloud(Right, 357);
    factory().addThunderCloud(1480, 450);
    factory().addCryingCloud(MIDDLE, 128);
    // Over the thunder at 1480, 450, and near the wind's height of 357.
    factory().addCloud(getFigureCloudPair(0).cloud, 335, 1468);
    CloudsLevel::onBackgroundReady();
}

void Level2324::onBackgroundReady()
{
    factory().addSpringboard(SHOP, Springboard::LOCATION_LEFT_X);
    factory().addBlowingCloud(Right, 357);
    factory().addCryingCloud(MIDDLE, 118);
    // The tool sinks as far as 720 and passes the wind's height, 357, on its way. It is 818 to the
    // right of the only springboard.
    factory().addVerticalMovingCloud(getFigureCloudPair(0).cloud, 1468, Bottom, 180, 720);
    CloudsLevel::onBackgroundReady();
}

void Level25::onBackgroundReady()
{
    factory().addSpringboard(PARK, Springboard::LOCATION_LEFT_X);
    // This wind cloud moves between 360 and 700 and starts at the lower border. It blows every
    // 3500 ms, not the default 2500. The tool's height, 440, lies within its range.
    factory().addBlowingMovingCloud(Right, 700, 360, 700, 1.4, 3500);
    factory().addCryingCloud(MIDDLE, 118);
    factory().addCloud(getFigureCloudPair(0).cloud, 440, 1468);
    CloudsLevel::onBackgroundReady();
}

} // namespace lunko::clouds
