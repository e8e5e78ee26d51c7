#pragma once

#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"

namespace lunko::catchme {

/// The 26 levels, each an `ICatchMeLevel`. Every new sequence draws the figures of its levels anew.
class CatchMeLevelsGenerator final : public LevelsGenerator {
public:
    explicit CatchMeLevelsGenerator(const Ref<IBoardSet>& boardSet);

    /// The rows, in level order.
    static std::vector<LevelRow> levelTable();

private:
    /// One factory for each row, in order.
    template <class... Factories>
    void addFactories(const Ref<IBoardSet>& boardSet);
};

} // namespace lunko::catchme
