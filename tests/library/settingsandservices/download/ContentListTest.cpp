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
    constexpr const char* A_FOLDER_IN_ITS_PLACE = nullptr;
    const auto games = injector.get<IGamesConfigurationParser>();
    Storage& storage = runtime().storage();
    for (const char* copy : {R"({"games": {"g": 1)", "", "[]", "{}", R"({"games": ["g"]})", R"({"games": {"g": "1"}})",
                             R"({"games": {"g": 1e99}})", A_FOLDER_IN_ITS_PLACE}) {
        SCOPED_TRACE(copy ? copy : "a folder");
        storage.removeDirectory(FOLDER);
        storage.save(LIST + ".done", "");
        storage.save(copy ? LIST : LIST + "/file", copy ? copy : "");

        EXPECT_THAT(games->parse(), IsEmpty());
        EXPECT_EQ(storage.read(LIST), R"({"games" :{}})");
        EXPECT_EQ(storage.read(copy ? LIST + ".unreadable" : LIST + ".unreadable/file"), copy ? copy : "");
        EXPECT_TRUE(storage.exists(LIST + ".done"));

        games->updateLocalGamesFile({"g", 2});
        EXPECT_THAT(games->parse(), ElementsAre(GameData{"g", 2}));
    }
}

} // namespace
} // namespace lunko::testing
