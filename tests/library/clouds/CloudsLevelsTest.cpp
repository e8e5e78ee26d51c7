/*
 * Checks which tools the levels of the clouds game ask for and when a level is complete. The
 * generator remembers between calls whose turn it is, so the order in which a test starts its
 * levels decides what they ask for. Each test gets a new fixture and with it a new generator,
 * which begins the turns afresh.
 */
#include "ComposedTest.h"
#include "edition/gamesmode/clouds/levels/CloudsLevel.h"
#include "edition/gamesmode/clouds/levels/CloudsLevelsGenerator.h"

#include <set>

namespace lunko::testing {

namespace {

using namespace clouds;
using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::ThrowsMessage;

// Two tools for each of four figures. A cloud missing from this table would go unseen by pairsOf,
// which asks only about these names.
const std::map<std::string, std::vector<std::string>> TOOLS{
    {"fireman", {"cloud_extinguisher", "cloud_fireman_hat"}},
    {"painter", {"cloud_palete", "cloud_pencil"}},
    {"doctor", {"cloud_doc_case", "cloud_plaster"}},
    {"chef", {"cloud_pot", "cloud_blender"}},
};

class CloudsLevelsTest : public ComposedTest {
protected:
    // Level numbers start at 1, the generator's indexes at 0. Each call counts as a play and moves
    // the turns on.
    Ref<ICloudsLevel> start(int levelNumber)
    {
        return std::dynamic_pointer_cast<ICloudsLevel>(generator->getLevel(levelNumber - 1));
    }

    /// The tools that the level asks for, and whose they are.
    static std::vector<FigureForCloud> pairsOf(const ICloudsLevel& level)
    {
        // Asks the level about each known tool. The pairs come sorted by figure, because the table
        // is a map, and not in an order given by the level.
        std::vector<FigureForCloud> pairs;
        for (const auto& [figure, clouds] : TOOLS) {
            for (const std::string& cloud : clouds) {
                if (level.getFigureForCloud(cloud) == figure)
                    pairs.push_back({cloud, figure});
            }
        }
        return pairs;
    }

    // The injector belongs to the base class, whose constructor has already installed the modules
    // when this line runs.
    const Ref<CloudsLevelsGenerator> generator = make<CloudsLevelsGenerator>(*injector.get<IBoardSet>());
};

// Levels 3 and 4 are played alternately and share their turns. Plays 0 to 3 must bring four
// different figures; plays 4 to 7 bring them again in the same order, each with its other tool.
TEST_F(CloudsLevelsTest, LevelsThatShareAFactoryTakeTheFiguresInTurnAndEachFigureItsToolsInTurn)
{
    std::vector<FigureForCloud> asked;
    for (int play = 0; play < 8; ++play) {
        const auto pairs = pairsOf(*start(play % 2 == 0 ? 3 : 4));
        ASSERT_EQ(pairs.size(), 1u);
        asked.push_back(pairs[0]);
    }
    std::set<std::string> figures;
    for (std::size_t turn = 0; turn < 4; ++turn) {
        figures.insert(asked[turn].figure);
        EXPECT_EQ(asked[turn + 4].figure, asked[turn].figure);
        EXPECT_NE(asked[turn + 4].cloud, asked[turn].cloud);
    }
    EXPECT_EQ(figures.size(), 4u);
}

TEST_F(CloudsLevelsTest, TheFirstLevelAlwaysAsksForTheFiremanAndTheLastHasNoNext)
{
    for (int play = 0; play < 3; ++play)
        EXPECT_THAT(pairsOf(*start(1)), ElementsAre(FieldsAre("cloud_extinguisher", "fireman")));
    // Asking for the last level is what moves the generator to its end; the level itself is not
    // used. Number 26 is then index 25, for which there is no factory.
    start(25);
    EXPECT_FALSE(generator->hasNextLevel());
    EXPECT_EQ(generator->totalLevels(), 25u);
    EXPECT_THAT([this] { start(26); }, ThrowsMessage<Error>("The factory of the level doesn't exist."));
}

// Level 9 asks for two tools of different figures. Once a tool is removed its figure stops being
// correct, but the level is complete only after the second.
TEST_F(CloudsLevelsTest, AFigureWhoseToolIsCollectedIsNoLongerOneOfTheLevels)
{
    const Ref<ICloudsLevel> level = start(9);
    const auto pairs = pairsOf(*level);
    ASSERT_EQ(pairs.size(), 2u);
    ASSERT_NE(pairs[0].figure, pairs[1].figure);

    level->removeCloud(pairs[0].cloud);
    EXPECT_FALSE(level->isCorrectFigurePlaced(pairs[0].figure));
    EXPECT_EQ(level->getFigureForCloud(pairs[0].cloud), std::nullopt);
    EXPECT_TRUE(level->isCorrectFigurePlaced(pairs[1].figure));
    EXPECT_FALSE(level->isComplete());
    level->removeCloud(pairs[1].cloud);
    EXPECT_TRUE(level->isComplete());
}

} // namespace

} // namespace lunko::testing
