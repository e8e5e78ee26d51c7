/*
 * Sends mouse, touch and keyboard input to the showcase program and reads back what its quads and
 * text input report. Commands build the scene, the display or a touch screen supplies the input,
 * and the program's output names the quad and the stage position of each event. The cursor has no
 * such line, so it is judged by comparing screenshots.
 */
#include "ShowcaseTest.h"
#include "TouchScreen.h"

namespace lunko::testing {
namespace {

class InputTest : public ShowcaseTest {};

TEST_F(InputTest, ADragEndsWhereItBeganAndEveryClickOfADoubleClickCounts)
{
    start();
    command("quad red list 100 100 200 200 FF0000");
    display().xdotool({"mousemove", "150", "160", "mousedown", "1"});
    ASSERT_TRUE(untilLine("red began 150,160"));
    // The quad spans 100 to 300 both ways, so this point lies well outside it. Red still gets the
    // move and the end, because the press began on it.
    display().moveMouse({700, 600});
    ASSERT_TRUE(untilLine("red moved 700,600"));
    display().xdotool({"mouseup", "1"});
    ASSERT_TRUE(untilLine("red ended 700,600"));

    display().xdotool({"mousemove", "200", "200", "click", "--repeat", "2", "--delay", "20", "1"});
    for (const char* line : {"red began", "red ended 200,200", "red began", "red ended 200,200"})
        ASSERT_TRUE(untilLine(line));
}

TEST_F(InputTest, TwoFingersEachKeepTheirOwnTarget)
{
    // Made before the program starts, which needs the screen's environment at launch.
    TouchScreen screen({1280, 720});
    start({}, screen.environment());
    command("quad left list 0 0 640 720 FF0000");
    command("quad right list 640 0 640 720 0000FF");
    display().click({10, 10});
    ASSERT_TRUE(untilLine("left ended"));

    screen.hold({{1, {320, 180}}});
    ASSERT_TRUE(untilLine("left began 320,180"));
    screen.hold({{1, {320, 180}}, {2, {960, 360}}});
    ASSERT_TRUE(untilLine("right began 960,360"));
    // Each call lists all the fingers that are down. Finger 1 is now over the right quad, yet left
    // must get the move; leaving finger 2 out of the next call lifts it.
    screen.hold({{1, {800, 540}}, {2, {960, 360}}});
    ASSERT_TRUE(untilLine("left moved 800,540"));
    screen.hold({{1, {800, 540}}});
    ASSERT_TRUE(untilLine("right ended 960,360"));

    hideWindow();
    EXPECT_TRUE(untilLine("left ended -")) << "a touch that is cut short ends off the stage";
}

TEST_F(InputTest, OnADenseDisplayTheStageAndItsTouchesAreInTruePixels)
{
    start({}, {{"QT_SCALE_FACTOR", "2"}});
    send("status");
    EXPECT_TRUE(untilLine("size 1280x720"));
    command("quad red list 1000 500 100 100 FF0000");
    // The quad covers x from 1000 to 1099 and y from 500 to 599. This is its bottom left pixel,
    // and the one beside it must stay black, so a stage scaled by two would show.
    ASSERT_TRUE(untilColor({1000, 599}, RED));
    EXPECT_EQ(colorAt(display().screenshot(), {999, 599}), 0);
    display().click({1050, 550});
    EXPECT_TRUE(untilLine("red began 1050,550"));
}

TEST_F(InputTest, TheCursorBecomesAHandOverWhatAsksForIt)
{
    useDisplay({.showsCursor = true});
    start();
    command("quad plain list 0 0 400 400 FF0000");
    display().moveMouse({200, 200});
    ASSERT_TRUE(untilColor({10, 10}, RED));
    const Bitmap withArrow = display().screenshot();

    // The button has the colour of the quad beneath it, so only the cursor can make the
    // screenshots differ. The pointer steps aside and back to give the program a movement, and
    // ends where the first screenshot had it.
    command("quad button list 100 100 200 200 FF0000 hand");
    EXPECT_TRUE(until([&] {
        display().moveMouse({201, 200});
        display().moveMouse({200, 200});
        return differenceOf(display().screenshot(), withArrow) > 0;
    }));
}

TEST_F(InputTest, KeysAndComposedCharactersReachTheTextInput)
{
    start({}, {{"QT_IM_MODULE", "compose"}});
    command("input");
    display().click({300, 30});
    display().type("Mia!x");
    ASSERT_TRUE(untilLine("typed [Mia!x]"));
    // Step by step: Mia! after BackSpace, no change from Escape, ia! after Home and Delete, Pia!
    // after shift+p. End then puts the caret last, where the composed character is expected.
    for (const char* key : {"BackSpace", "Escape", "Home", "Delete", "shift+p", "End"})
        display().pressKey(key);
    ASSERT_TRUE(untilLine("typed [Pia!]"));

    display().xdotool({"key", "--delay", "300", "dead_diaeresis", "u"});
    EXPECT_TRUE(untilLine("typed [Pia!ü]"));
}

} // namespace
} // namespace lunko::testing
