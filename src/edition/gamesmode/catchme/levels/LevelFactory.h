#pragma once

#include "edition/gamesmode/catchme/levels/CatchMeLevel.h"
#include "library/BoardSet.h"

#include <functional>

namespace lunko::catchme {

/// One row of the level table.
struct LevelRow {
    enum class Kind { Plain, Tutorial, BagTutorial };

    /// Fixed figures; without them, `drawnFigures` of the factory's own order.
    std::vector<std::string> figures;
    int drawnFigures = 0;
    int atOnce = 1;
    /// In milliseconds; 0 for peeks that wait to be caught.
    int interval = 0;
    double seconds = 0;
    std::vector<std::pair<std::string, int>> sick;
    int bags = 0;
    CatchMeLevel::NarrationGetter narration = nullptr;
    Kind kind = Kind::Plain;
    /// The first level plays at the shop alone.
    bool isAtShopOnly = false;
};

/// Builds one level of the table, anew at each call. It draws its own order of the figures once, and hands them out
/// in turn from there, wrapping round.
class LevelFactory : public ILevelFactory {
public:
    static constexpr char SICK_PAINTER[] = "painter_sick";
    static constexpr char SICK_FIREMAN[] = "fireman_sick";
    static constexpr char SICK_CHEF[] = "chef_sick";
    static constexpr char DOCTOR_BAG[] = "bag";

    LevelFactory(Ref<IBoardSet> boardSet, LevelRow row);

    Ref<ILevel> generateLevel() override;

protected:
    const std::string& getNextFigureAlias();
    const IBoardSet& boardSet() const { return *_boardSet; }

private:
    Ref<IBoardSet> _boardSet;
    LevelRow _row;
    std::vector<std::string> _shuffledFigures;
    int _nextFigureIndex = -1;
};

} // namespace lunko::catchme
