/*
 * Puts each kind of unreadable games list in turn where the parser looks for it, then checks that
 * parsing moves it aside, leaves an empty list in its place and still accepts updates.
 */
#include "installation/Installation.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"
#include "settingsandservices/download/ContentTest.h"

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ContentListTest = ContentTest;

const std::string FOLDER = CONTENT_ROOT + "gamesmode/games/";
const std::string LIST = FOLDER + "gamesmetadata.json";

TEST_F(ContentListTest, ACopyThatCannotBeReadIsSetAsideAndReadsAsTheEmptyList)
{
    const auto games = injector.get<IGamesConfigurationParser>();
    Storage& storage = runtime().storage();
    for (const UnreadableList& copy : UnreadableList::of(ContentListFile::GAMES_KEY)) {
        SCOPED_TRACE(copy.name());
        // Clearing the folder first keeps a copy set aside in one round from passing the check of
        // the next.
        storage.removeDirectory(FOLDER);
        storage.save(LIST + ".done", "");
        copy.putAt(LIST);

        EXPECT_THAT(games->parse(), IsEmpty());
        EXPECT_EQ(storage.read(LIST), R"({"games" :{}})");
        EXPECT_TRUE(copy.isSetAsideFrom(LIST));
        EXPECT_TRUE(storage.exists(LIST + ".done"));

        games->updateLocalGamesFile({"g", 2});
        EXPECT_THAT(games->parse(), ElementsAre(GameData{"g", 2}));
    }
}

} // namespace
} // namespace lunko::testing
