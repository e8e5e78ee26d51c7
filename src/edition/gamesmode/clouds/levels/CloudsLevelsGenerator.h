/*
 * Hands out levels by index. `setGameObjectFactory` has to come before `getLevel`, as a new level
 * takes the object factory held at that moment and needs it to prepare.
 */
#pragma once

#include "edition/gamesmode/clouds/levels/CloudsLevel.h"
#include "library/BoardSet.h"

namespace lunko::clouds {

/// The 25 levels. Each is an `ICloudsLevel`.
class CloudsLevelsGenerator final : public LevelsGenerator {
public:
    explicit CloudsLevelsGenerator(const IBoardSet& aliases);

    void setGameObjectFactory(Ref<GameObjectFactory> factory) { _gameObjectFactory = std::move(factory); }
    Ref<ILevel> getLevel(int levelIndex) override;

private:
    Ref<GameObjectFactory> _gameObjectFactory;
};

} // namespace lunko::clouds
