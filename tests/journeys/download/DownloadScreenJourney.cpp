#include "AppJourney.h"
#include "installation/Installation.h"
#include "runtime/storage/Storage.h"
#include "tools/server/Server.h"

#include <nlohmann/json.hpp>

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

using DownloadScreenJourney = AppJourney;

TEST_F(DownloadScreenJourney, AChildPlaysThroughAnOutageRetriesAndGoesOnToTheMainMenu)
{
    install();
    runtime().storage().removeFile("com/orvix/lunkotown/version.json");
    server().route("GET", ".*/languages/toolbar/en/88_stories.mp3", [](auto&, auto& answer) { answer.status = 500; });
    launch();
    ASSERT_TRUE(until(60000, "Download.Start"));

    for (const char* circle : {"circle_a", "circle_b2", "circle_c", "circle_d2", "circle_e"})
        tapWithin(3000, circle);
    ASSERT_TRUE(untilSeen(5000, "download_screen", "safari_game"));
    ASSERT_TRUE(untilSeen(60000, "loader", "retry"));
    EXPECT_EQ(events(EventKind::Analytics).back(), "Download.File.Fail module=Language");
    EXPECT_FALSE(scene::bone("v_btn"));

    server().resetRoutes();
    tap("loader");
    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_EQ(std::ranges::count(events(EventKind::Analytics), "Download.Complete"), 1);
    EXPECT_FALSE(scene::armature("download_screen"));
}

TEST_F(DownloadScreenJourney, AnUpdateOverAListThatCannotBeReadGoesOnToTheMainMenu)
{
    const std::string list = CONTENT_ROOT + "storiesmode/stories/en_storiesmetadata.json";
    const std::string broken = R"({"stories": {"chef_sch)";
    install();
    runtime().storage().save(list, broken);
    nlohmann::json version = nlohmann::json::parse(runtime().storage().read(CONTENT_ROOT + "version.json"));
    version["contentversion"] = version["contentversion"].get<int>() + 1;
    server().route("GET", ".*/version.json",
                   [newer = version.dump()](auto&, auto& answer) { answer.set_content(newer, "application/json"); });
    launch();
    ASSERT_TRUE(until(60000, "Download.Start"));

    tapWithin(60000, "v_btn");
    ASSERT_TRUE(untilSeen(60000, "main_menu", "idle"));
    EXPECT_THAT(events(EventKind::Analytics), Not(Contains(HasSubstr("Download.File.Fail"))));
    EXPECT_EQ(runtime().storage().read(list + ".unreadable"), broken);
    for (const auto& request : server().journal().entries())
        EXPECT_THAT(request["path"].get<std::string>(), Not(HasSubstr(".mp"))) << "the stories' files are all there";
}

} // namespace
} // namespace lunko::testing
