/*
 * Declares one class for each kind of sky. A constructor fixes two things for the base, the number
 * of pairs and the background, and the base throws when the list of pairs has another length.
 * `onBackgroundReady` then places the objects; it is private here, as it is reached through the
 * base's event handler. The background has to fit the springboards that the method places, so the
 * two must be changed together.
 */
#pragma once

#include "edition/gamesmode/clouds/CloudsAssets.h"
#include "edition/gamesmode/clouds/levels/CloudsLevel.h"

namespace lunko::clouds {

class BreakingCloud;
class Cloud;

// The skies of the 25 levels. Where two levels share a class, they share their factory too, and so its figures.

/// The first level: one tool above one springboard, and a guide beside it.
class LevelTutorial final : public CloudsLevel {
public:
    LevelTutorial(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SHOP)
    {}

    Ref<ITutorial> createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const override;

private:
    // Runs when the background is shown, and not from the constructor.
    void onBackgroundReady() override;
};

/// The same sky, and a word about the other tools.
class Level2 final : public CloudsLevel {
public:
    Level2(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SHOP)
    {}

    Ref<ITutorial> createTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer) const override;

private:
    void onBackgroundReady() override;
};

// One still tool over the middle springboard, with a single bird in the sky.
class Level34 final : public CloudsLevel {
public:
    Level34(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE)
    {}

private:
    void onBackgroundReady() override;
};

// As before, but with two birds that come from opposite sides at different speeds.
class Level56 final : public CloudsLevel {
public:
    Level56(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SHOP)
    {}

private:
    void onBackgroundReady() override;
};

// The first sky in which the tool moves. The rain at the sides is no obstacle.
class Level78 final : public CloudsLevel {
public:
    Level78(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

// Asks for two tools, hence the 2 below, which has to agree with the number of pairs given to its
// factory. The tools move at two heights and start from opposite sides.
class Level910 final : public CloudsLevel {
public:
    Level910(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 2, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE)
    {}

private:
    void onBackgroundReady() override;
};

// A moving tool that starts from the left, with two birds and the rain.
class Level1112 final : public CloudsLevel {
public:
    Level1112(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_PARK)
    {}

private:
    void onBackgroundReady() override;
};

// The first sky with two springboards, so the background joins two locations. The left springboard
// is the correct one, and wind and thunder wait on the right.
class Level1314 final : public CloudsLevel {
public:
    Level1314(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_PARK_TOWNSQUARE)
    {}

private:
    void onBackgroundReady() override;
};

// The same wind and thunder with two tools, so its factory has to give two pairs as well.
class Level15 final : public CloudsLevel {
public:
    Level15(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 2, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

// The wind and thunder again, with one tool that moves up and down above the thunder.
class Level16 final : public CloudsLevel {
public:
    Level16(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

// A tool that moves sideways over a breaking cloud in the middle, between the rain.
class Level1718 final : public CloudsLevel {
public:
    Level1718(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SHOP)
    {}

private:
    void onBackgroundReady() override;
};

// A still tool behind a breaking cloud, and a bird at normal speed.
class Level19 final : public CloudsLevel {
public:
    Level19(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

// Differs from `Level19` in the bird alone, which is 1.5 times as fast.
class Level20 final : public CloudsLevel {
public:
    Level20(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

/// The breaking cloud keeps the tool away from the left springboard, until it breaks.
class Level21 final : public CloudsLevel {
public:
    Level21(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL)
    {}

private:
    void onBackgroundReady() override;

    // Both are filled by `onBackgroundReady` and kept, because the callback for the broken cloud
    // comes later and still needs the tool.
    Ref<BreakingCloud> _breakingCloud;
    Ref<Cloud> _cloud;
};

// Two springboards, with a crying cloud in the middle between them and the tool above the thunder
// on the right.
class Level22 final : public CloudsLevel {
public:
    Level22(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL)
    {}

private:
    void onBackgroundReady() override;
};

// Has one springboard, at the left place, though its background joins two locations. The tool
// moves up and down on the far right, beyond a crying cloud.
class Level2324 final : public CloudsLevel {
public:
    Level2324(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_SHOP_PARK)
    {}

private:
    void onBackgroundReady() override;
};

// Like `Level2324` it has one springboard on the left, but here the wind cloud moves and the tool
// stands still.
class Level25 final : public CloudsLevel {
public:
    Level25(FiguresForClouds figuresForClouds, Ref<GameObjectFactory> factory)
        : CloudsLevel(std::move(figuresForClouds), 1, std::move(factory), CloudsAssets::LOCATION_PARK_TOWNSQUARE)
    {}

private:
    void onBackgroundReady() override;
};

} // namespace lunko::clouds
