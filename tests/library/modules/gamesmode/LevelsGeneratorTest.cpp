/*
 * Steps a generator of three levels through its index rules: indices run from 0 to 2, while the
 * levels' own numbers run from 1 to 3.
 */
#include "library/modules/gamesmode/level/LevelsGenerator.h"

#include "support/ErrorOf.h"

#include <gtest/gtest.h>

namespace lunko::testing {
namespace {

struct Level final : ILevel {
    explicit Level(int levelNumber) : number(levelNumber) {}

    int number;
};

struct ThreeLevels final : LevelsGenerator {
    ThreeLevels()
    {
        for (int number = 1; number <= 3; ++number)
            addLevel([number] { return make<Level>(number); });
    }
};

int numberOf(const Ref<ILevel>& level)
{
    return dynamic_cast<Level&>(*level).number;
}

TEST(LevelsGenerator, GoesOnFromAnyLevelAndMakesEachAfresh)
{
    const auto levels = make<ThreeLevels>();
    EXPECT_EQ(numberOf(levels->getNextLevel()), 1);
    // Two different objects for the same index show that the factory runs on each call. The calls
    // also leave index 1 current, so the next level is number 3.
    EXPECT_NE(levels->getLevel(1), levels->getLevel(1));
    EXPECT_TRUE(levels->hasNextLevel());
    EXPECT_EQ(numberOf(levels->getNextLevel()), 3);
    EXPECT_FALSE(levels->hasNextLevel());
}

TEST(LevelsGenerator, AnIndexOutOfRangeIsRefusedAndNotKept)
{
    const auto levels = make<ThreeLevels>();
    // With 1 as the current index, a refused index that was kept would show in the check below.
    levels->getLevel(1);
    for (const int index : {-1, 3, 4}) {
        EXPECT_EQ(errorOf([&] { levels->getLevel(index); }), "The factory of the level doesn't exist.");
        EXPECT_EQ(levels->currentLevelIndex(), 1);
    }
}

} // namespace
} // namespace lunko::testing
