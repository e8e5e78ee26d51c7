/*
 * Plays a user who touches the on-screen simulator of a toy, then compares the lines that the toy
 * manager reports. The fixture puts the simulator's panel on the stage overlay, and its helpers
 * turn panel coordinates into stage pixels, send touches there and return what was heard since the
 * last look. The tests cover the menus that place figures, the button, closed input gates and the
 * timing of connections.
 */
#include "ToyManagerTest.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The values serve as column numbers that boxOf() and menuBoxOf() multiply by 40, so their order
// has to follow the boxes on the panel.
enum Location { SHOP, PARK, TOWNSQUARE, SCHOOL };
enum Choice { DOCTOR, CHEF, FIREMAN, PAINTER, NO_ELEMENT };

/// The pixel of a point of the panel, as the application places that.
constexpr Point pixelOf(double x, double y)
{
    // Mirrors the scale of 3 and the x offset of 50 that the fixture gives the panel, so both
    // places have to change together: pixelOf(20, 10) is (110, 30).
    return {50 + 3 * x, 3 * y};
}

constexpr Point BUTTON = pixelOf(20, 10);
constexpr Point TOGGLE = pixelOf(170, 15);
constexpr Point ELSEWHERE = pixelOf(300, 200);

class SimulatedToyManagerTest : public ToyManagerTest {
protected:
    SimulatedToyManagerTest() : ToyManagerTest(DeviceKind::Desktop, ToyTypeSimulatorModule())
    {
        const auto panel = runtime().stage().overlay().addChild(_manager->getOnScreenSimulator());
        panel->setScale(3);
        panel->setX(50);
    }

    static Point boxOf(Location location) { return pixelOf(40 * location + 20, 50); }
    // Menu rows start at 90 and lie 20 apart, so CHEF under PARK is aimed at (60, 110) on the
    // panel.
    static Point menuBoxOf(Location location, Choice choice) { return pixelOf(40 * location + 20, 90 + 20 * choice); }
    // Tests for something to hit where the first entry would be, since a closed menu leaves that
    // point empty.
    static bool isMenuOpen(Location location) { return runtime().stage().hitTest(menuBoxOf(location, DOCTOR)); }

    static std::string labelOf(Location location)
    {
        // Relies on the text field being the last of the box's contents; the reference cast throws
        // std::bad_cast if it is of another type.
        return dynamic_cast<TextField&>(*runtime().stage().hitTest(boxOf(location))->contents().back()).text();
    }

    Lines drag(Point from, Point to)
    {
        runtime().stage().touch(TouchPhase::Began, from);
        runtime().stage().touch(TouchPhase::Ended, to);
        return takeHeard();
    }

    Lines click(Point point) { return drag(point, point); }

    /// Connects, and again within the second: the board is reported once, when the second is up.
    void expectConnectedASecondAfterConnect()
    {
        _manager->connect();
        // The two waits add up to 1000 from the first connect(), so the repeated call at 999 may
        // neither restart the second nor cause another report.
        wait(999);
        _manager->connect();
        EXPECT_THAT(takeHeard(), IsEmpty());
        wait(1);
        EXPECT_THAT(takeHeard(), ElementsAre("connected Simulated"));
    }

    Lines choose(Location location, Choice choice)
    {
        click(boxOf(location));
        return click(menuBoxOf(location, choice));
    }
};

TEST_F(SimulatedToyManagerTest, ChoosingFromAMenuPlacesAndLiftsFigures)
{
    EXPECT_EQ(labelOf(PARK), "NO ELEMENT");
    EXPECT_THAT(choose(PARK, NO_ELEMENT), IsEmpty());
    EXPECT_THAT(choose(PARK, FIREMAN), ElementsAre("ATTACH fireman park"));
    EXPECT_THAT(choose(PARK, FIREMAN), IsEmpty());
    EXPECT_THAT(choose(PARK, CHEF), ElementsAre("DETACH fireman park", "ATTACH chef park"));
    // The chef still stands in the park at this point, yet no DETACH is expected: one figure may
    // be at two locations at once.
    EXPECT_THAT(choose(SCHOOL, CHEF), ElementsAre("ATTACH chef school"));
    EXPECT_THAT(choose(SHOP, DOCTOR), ElementsAre("ATTACH doctor shop"));
    EXPECT_THAT(choose(TOWNSQUARE, PAINTER), ElementsAre("ATTACH painter townsquare"));
    EXPECT_EQ(labelOf(PARK), "chef");
    EXPECT_THAT(choose(PARK, NO_ELEMENT), ElementsAre("DETACH chef park"));
    EXPECT_EQ(labelOf(PARK), "NO ELEMENT");
}

TEST_F(SimulatedToyManagerTest, EachBoxOpensAndClosesItsOwnMenuFromAnyPoint)
{
    // The boxes of shop and park span 0 to 40 and 40 to 80 across, and 40 to 60 down, so these
    // clicks land just inside two opposite corners.
    click(pixelOf(0.1, 40.1));
    click(pixelOf(79.9, 59.9));
    EXPECT_TRUE(isMenuOpen(SHOP) && isMenuOpen(PARK));
    EXPECT_FALSE(isMenuOpen(TOWNSQUARE));
    click(boxOf(SHOP));
    EXPECT_FALSE(isMenuOpen(SHOP));
    EXPECT_TRUE(isMenuOpen(PARK));
}

TEST_F(SimulatedToyManagerTest, TheButtonReportsWhatHappensOverIt)
{
    // Fails the test if a touch on the button also reaches the overlay beneath the panel.
    runtime().stage().overlay().touched.add({this, [] { ADD_FAILURE() << "The touch went past the button"; }});
    EXPECT_THAT(click(BUTTON), ElementsAre("down", "up"));
    // Press and release are reported by where each happens, so leaving the button gives no "up",
    // and a touch that began elsewhere gives "up" without "down".
    EXPECT_THAT(drag(BUTTON, ELSEWHERE), ElementsAre("down"));
    EXPECT_THAT(drag(ELSEWHERE, BUTTON), ElementsAre("up"));
}

TEST_F(SimulatedToyManagerTest, ClosedGatesDropInputWhileThePanelFollowsIt)
{
    _manager->disableAttachDetachInput("while loading");
    _manager->disableBoardButtonInput("while uploading");
    EXPECT_THAT(click(BUTTON), IsEmpty());
    EXPECT_THAT(choose(PARK, CHEF), IsEmpty());
    // A closed gate holds back the report but not the panel, whose label has already moved on to
    // the new choice.
    EXPECT_EQ(labelOf(PARK), "chef");
    EXPECT_THAT(events(EventKind::Log), ElementsAre(HasSubstr("while uploading")));
}

TEST_F(SimulatedToyManagerTest, ASecondConnectWaitsForTheFirstAndASwitchedOffBoardForTheToggle)
{
    expectConnectedASecondAfterConnect();

    EXPECT_THAT(drag(TOGGLE, ELSEWHERE), IsEmpty());
    EXPECT_THAT(click(TOGGLE), ElementsAre("disconnected"));
    _manager->connect();
    // Nothing is taken between this wait and the choice below, so the single line expected there
    // also shows that connect() stayed silent while the board was off.
    wait(2000);
    EXPECT_THAT(choose(SHOP, CHEF), ElementsAre("ATTACH chef shop"));
    EXPECT_THAT(click(TOGGLE), ElementsAre("connected Simulated"));
}

TEST_F(SimulatedToyManagerTest, ABoardSwitchedOnIsReportedASecondAfterEachConnect)
{
    // The toggle reports at once, without the second that connect() takes.
    EXPECT_THAT(click(TOGGLE), ElementsAre("connected Simulated"));
    expectConnectedASecondAfterConnect();
    expectConnectedASecondAfterConnect();

    EXPECT_THAT(click(TOGGLE), ElementsAre("disconnected"));
    _manager->connect();
    wait(2000);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(SimulatedToyManagerTest, SwitchingTheBoardOffCallsOffTheConnectionOnItsWay)
{
    _manager->connect();
    wait(500);
    EXPECT_THAT(click(TOGGLE), ElementsAre("disconnected"));
    wait(2000);
    EXPECT_THAT(takeHeard(), IsEmpty());

    EXPECT_THAT(click(TOGGLE), ElementsAre("connected Simulated"));
    _manager->connect();
    wait(300);
    EXPECT_THAT(click(TOGGLE), ElementsAre("disconnected"));
    EXPECT_THAT(click(TOGGLE), ElementsAre("connected Simulated"));
    // The connect() called off by the toggle has to stay called off once the board is on again, or
    // a second report would turn up here.
    wait(2000);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

} // namespace
} // namespace lunko::testing
