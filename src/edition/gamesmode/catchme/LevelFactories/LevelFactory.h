#pragma once

#include "edition/gamesmode/catchme/levels/CatchMeLevel.h"
#include "library/BoardSet.h"

#include <functional>

namespace lunko::catchme {

/// One row of the level table.
struct LevelRow {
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
    /// The first level plays at the shop alone.
    bool isAtShopOnly = false;
};

/// Builds one level of the table, anew at each call. It draws its own order of the figures once, and hands them out
/// in turn from there, wrapping round. Each level has a factory of its own, which makes that level's class.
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
    virtual Ref<CatchMeLevel> makeLevel(std::vector<std::string> figures,
                                        std::vector<std::string> possibleLocations) const = 0;

private:
    Ref<IBoardSet> _boardSet;
    LevelRow _row;
    std::vector<std::string> _shuffledFigures;
    int _nextFigureIndex = -1;
};

/// The factory of the level whose class is `Level`.
template <class Level>
class LevelFactoryOf final : public LevelFactory {
public:
    using LevelFactory::LevelFactory;

protected:
    Ref<CatchMeLevel> makeLevel(std::vector<std::string> figures,
                                std::vector<std::string> possibleLocations) const override
    {
        return make<Level>(std::move(figures), std::move(possibleLocations));
    }
};

using LevelOneTutorialFactory = LevelFactoryOf<Level1Tutorial>;
using Level2Factory = LevelFactoryOf<Level2>;
using Level3Factory = LevelFactoryOf<Level3>;
using Level4Factory = LevelFactoryOf<Level4>;
using Level5Factory = LevelFactoryOf<Level5>;
using Level6Factory = LevelFactoryOf<Level6>;
using Level7Factory = LevelFactoryOf<Level7>;
using Level8Factory = LevelFactoryOf<Level8>;
using Level9Factory = LevelFactoryOf<Level9>;
using Level10Factory = LevelFactoryOf<Level10>;
using Level11Factory = LevelFactoryOf<Level11>;
using Level12Factory = LevelFactoryOf<Level12>;
using Level13Factory = LevelFactoryOf<Level13>;
using Level14Factory = LevelFactoryOf<Level14>;
using Level15Factory = LevelFactoryOf<Level15>;
using Level16Factory = LevelFactoryOf<Level16>;
using Level17Factory = LevelFactoryOf<Level17>;
using Level18Factory = LevelFactoryOf<Level18>;
using Level19Factory = LevelFactoryOf<Level19>;
using Level20Factory = LevelFactoryOf<Level20>;
using Level21Factory = LevelFactoryOf<Level21>;
using Level22Factory = LevelFactoryOf<Level22>;
using Level23Factory = LevelFactoryOf<Level23>;
using Level24Factory = LevelFactoryOf<Level24>;
using Level25Factory = LevelFactoryOf<Level25>;
using Level26Factory = LevelFactoryOf<Level26>;

} // namespace lunko::catchme
