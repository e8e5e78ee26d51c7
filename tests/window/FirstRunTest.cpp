/*
 * Plays a whole first launch through the real window: the questions, a video, the download, the
 * tutorial on the on-screen board, and the toolbar. Places are fixed pixels of a 1280 by 720
 * window, and progress is read from colours on the screen and lines in the log. The steps must run
 * in this order, since each waits for what the one before brings up. At the end the server's
 * journal shows whether the typed answers arrived.
 */
#include "desktop/DesktopTest.h"
#include "tools/server/Server.h"

#include <algorithm>

namespace lunko::testing {
namespace {

/// A place on the screen, in pixels, and the colour by which it is known.
struct Spot {
    Point position;
    Color color;
};

constexpr Color GREEN = 0x55B96A;
constexpr Spot LANGUAGE_TICK{{680, 625}, GREEN};
constexpr Spot FORM_TICK{{1008, 595}, GREEN};
constexpr Spot NO_BOARD{{205, 430}, 0xEF5B4C};
constexpr Spot INFORMATION_TICK{{1078, 650}, GREEN};
// It has no colour to wait for, because its click is repeated until the log shows that it worked.
constexpr Point DOWNLOAD_TICK{640, 437};
/// The table under the board, which the Game Player's video shows once its title is over.
constexpr Spot TABLE_IN_VIDEO{{544, 367}, 0xFFF8E8};
constexpr Spot TOOLBAR_TRAY{{640, 580}, 0xFFF8E8};

/// The on-screen board: its button, a box for each location, and beneath a box its menu.
constexpr Point BOARD_BUTTON{110, 30};
const std::vector<std::string> LOCATIONS{"shop", "park", "townsquare", "school"};
const std::vector<std::string> MENU{"doctor", "chef", "fireman", "painter", "nobody"};

/// The application itself, in its window, played with the mouse and the keyboard.
class WindowFirstRunTest : public DesktopTest {
protected:
    // Waits for the colour first, so that the click does not land before the spot is drawn. A
    // failed assertion only leaves this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void click(const Spot& spot)
    {
        ASSERT_TRUE(untilColor(spot.position, spot.color, 12));
        display().click(spot.position);
    }

    void type(Point field, const std::string& text)
    {
        display().click(field);
        display().type(text);
    }

    // Opens a location's box, then clicks a row of its menu. For the painter in the park the
    // indices are 3 and 1, so the clicks go to 230,150 and 230,450. A name that is not in its list
    // gets the list's size as its index and clicks one step past the end, without an error.
    void choose(const std::string& location, const std::string& choice)
    {
        const auto indexOf = [](const auto& list, const std::string& name) {
            return static_cast<double>(std::ranges::find(list, name) - list.begin());
        };
        const double x = 110 + 120 * indexOf(LOCATIONS, location);
        display().click({x, 150});
        display().click({x, 270 + 60 * indexOf(MENU, choice)});
    }

    void place(const std::string& figure, const std::string& location, const std::string& logged)
    {
        // Clearing the location first makes every try a fresh placing, even if an earlier try
        // already left the figure there.
        ASSERT_TRUE(tryUntilLogged(logged, [&] {
            choose(location, "nobody");
            choose(location, figure);
        })) << logged;
    }

    void answerTheQuestions()
    {
        ASSERT_NO_FATAL_FAILURE(click(LANGUAGE_TICK));
        ASSERT_TRUE(untilColor(FORM_TICK.position, FORM_TICK.color, 12));
        type({380, 267}, "Sam");
        type({700, 267}, "sam@example.org");
        type({380, 382}, "Mia");
        type({585, 382}, "7th");
        type({690, 382}, "2022");
        display().click(FORM_TICK.position);

        ASSERT_NO_FATAL_FAILURE(click(NO_BOARD));
        ASSERT_TRUE(untilColor(TABLE_IN_VIDEO.position, TABLE_IN_VIDEO.color, 12));
        // This needs no wrapper: it is the last step, and its failure still reaches the caller's
        // check.
        click(INFORMATION_TICK);
    }

    void playTheTutorial()
    {
        ASSERT_TRUE(untilLine("Starting main tutorial presenting locations scene"));
        for (const std::string& location : LOCATIONS) {
            ASSERT_NO_FATAL_FAILURE(place("fireman", location, "Presenting location: " + location));
            // The fireman is taken off before he goes to the next location. At the last one, the
            // school, he stays, and the friends scene uses the other three locations.
            if (location != LOCATIONS.back())
                choose(location, "nobody");
        }
        ASSERT_TRUE(untilLine("Starting main tutorial friends scene"));
        for (const auto& [figure, location] :
             {std::pair{"painter", "shop"}, {"doctor", "park"}, {"chef", "townsquare"}})
            ASSERT_NO_FATAL_FAILURE(place(figure, location, std::string("Presenting figure ") + figure));
    }

    tools::Server _server{{.root = LUNKO_CONTENT_DIR}};
};

TEST_F(WindowFirstRunTest, AParentTypesWatchesAVideoAndPlaysTheOnScreenBoardToTheToolbar)
{
    launch({LUNKO_PROGRAM, "--size", "1280x720", "--server", _server.url()});
    ASSERT_NO_FATAL_FAILURE(answerTheQuestions());
    ASSERT_TRUE(tryUntilLogged("BID Simulated", [this] { display().click(DOWNLOAD_TICK); }));
    ASSERT_TRUE(untilLine("first app launch ever"));
    ASSERT_TRUE(tryUntilLogged("Starting main tutorial intro scene", [this] { display().click(BOARD_BUTTON); }));
    ASSERT_NO_FATAL_FAILURE(playTheTutorial());
    ASSERT_TRUE(untilLine("Main tutorial friends scene complete"));
    EXPECT_TRUE(untilColor(TOOLBAR_TRAY.position, TOOLBAR_TRAY.color));
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);

    // The entries are kept in a local, so that the iterator found in them stays valid for the
    // checks below.
    const auto journal = _server.journal().entries();
    const auto post = std::ranges::find_if(journal, [](const auto& entry) { return entry["method"] == "POST"; });
    ASSERT_NE(post, journal.end());
    const nlohmann::json& profile = post->at("fields");
    EXPECT_EQ(profile.at("user_firstname"), "Sam");
    EXPECT_EQ(profile.at("pemail"), "sam@example.org");
    EXPECT_EQ(profile.at("namedattr_ChildName"), "Mia");
    // The month was typed as 7th and the year as 2022; the profile joins them into one date, with
    // 1 for the day.
    EXPECT_EQ(profile.at("namedattr_child1_Dob"), "1.7.2022");
}

} // namespace
} // namespace lunko::testing
