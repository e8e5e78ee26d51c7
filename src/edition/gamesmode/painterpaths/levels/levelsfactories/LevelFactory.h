#pragma once

#include "library/BoardSet.h"
#include "library/modules/gamesmode/level/LevelsGenerator.h"

namespace lunko::painterpaths {

/// Makes one level from the ends of its paths. The names of its armatures follow from its number.
class LevelFactory final : public ILevelFactory {
public:
    struct PathEnds {
        const char* locationA;
        const char* locationB;
    };

    LevelFactory(int levelNumber, std::vector<PathEnds> paths, Ref<IBoardSet> boardSet)
        : _levelNumber(levelNumber), _paths(std::move(paths)), _boardSet(std::move(boardSet))
    {}

    Ref<ILevel> generateLevel() override;

private:
    int _levelNumber;
    std::vector<PathEnds> _paths;
    Ref<IBoardSet> _boardSet;
};

} // namespace lunko::painterpaths
