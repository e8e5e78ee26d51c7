#pragma once

#include "library/BoardSet.h"
#include "library/modules/gamesmode/level/LevelsGenerator.h"

namespace lunko::painterpaths {

/// The game's 25 levels, each an IPainterPathsLevel.
class PainterPathLevelGenerator final : public LevelsGenerator {
public:
    explicit PainterPathLevelGenerator(const Ref<IBoardSet>& boardSet);
};

} // namespace lunko::painterpaths
