/*
 * Drives the toy manager with text lines from a simulated board and compares the events its
 * listeners hear. A line "Hotspot,shop,fireman,1" comes out as "ATTACH fireman shop", and with 0
 * as a detach, while "Button,0" means down and "Button,1" up. What is heard collects in a list
 * that the checks take from, so a check covers what came since the one before it.
 */
#include "ToyManagerTest.h"
#include "runtime/net/Tcp.h"

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char CONNECTED[] = "connected VIRTUAL-0001";

class BLEToyManagerTest : public ToyManagerTest {
protected:
    BLEToyManagerTest() : ToyManagerTest(DeviceKind::Android, ToyTypeBLEModule()) {}

    host::VirtualBoard& board() { return host().extensions().board(); }

    void connect()
    {
        _manager->connect();
        ASSERT_THAT(takeHeard(), ElementsAre(CONNECTED));
    }

    Lines send(const Lines& lines)
    {
        for (const std::string& line : lines)
            board().sendLine(line);
        return takeHeard();
    }

    Lines useEverything() { return send({"Hotspot,shop,fireman,1", "Hotspot,shop,fireman,0", "Button,0", "Button,1"}); }
};

TEST_F(BLEToyManagerTest, StatusLinesArriveAsEventsOnceConnected)
{
    EXPECT_THAT(useEverything(), IsEmpty());
    connect();
    listen();
    EXPECT_THAT(useEverything(), ElementsAre("ATTACH fireman shop", "DETACH fireman shop", "down", "up"));
    EXPECT_THAT(events(EventKind::Log),
                Contains(HasSubstr("Toy Manager: dispatching DETACH event of element fireman from hotspot shop")));

    _manager->removeHotspotUpdateEventListener(this);
    EXPECT_THAT(useEverything(), ElementsAre("down", "up"));
    _manager->removeButtonEventListener(this);
    EXPECT_THAT(useEverything(), IsEmpty());
}

TEST_F(BLEToyManagerTest, AConnectionToTheBoardPortIsTheBoard)
{
    const int port = host().extensions().listenForBoard(0);
    _manager->connect();
    wait(100);
    EXPECT_THAT(takeHeard(), IsEmpty());

    const auto heard = [this](std::size_t count) {
        while (_heard.size() < count && host().poller().poll(5000))
            settle();
        return takeHeard();
    };
    const auto peer = runtime().tcp().connect("127.0.0.1", port, {});
    settle();
    ASSERT_THAT(heard(1), ElementsAre(CONNECTED));
    ASSERT_TRUE(until(1000, [&] { return peer->isConnected(); }));

    // The empty line is skipped. "Butt" has no line end yet, so it is kept until the next write
    // completes it to "Button,0".
    peer->write("Hotspot,park,chef,1\r\n\nButt");
    EXPECT_THAT(heard(1), ElementsAre("ATTACH chef park"));
    // The padded line is longer than the limit and is dropped, or a second "down" would be heard.
    // The last line has no line end, yet it counts once the connection closes, ahead of the
    // disconnection.
    peer->write("on,0\nButton,0" + std::string(host::BoardSocket::MAX_LINE_LENGTH, ' ') + "\nButton,1");
    peer->destroy();
    EXPECT_THAT(heard(3), ElementsAre("down", "up", "disconnected"));
}

TEST_F(BLEToyManagerTest, ABoardThatComesBackIsReportedOnceAndHeardOnce)
{
    connect();
    // This handler takes the place of the one that records "disconnected", so switching off is not
    // heard. Connecting again must not subscribe twice, or one "Button,0" would give two "down".
    _manager->disconnectedEvent().set({this, [this] { _manager->connect(); }});
    board().setOn(false);
    EXPECT_THAT(takeHeard(), IsEmpty());
    board().setOn(true);
    EXPECT_THAT(takeHeard(), ElementsAre(CONNECTED));

    board().setOn(false);
    board().setOn(true);
    EXPECT_THAT(send({"Button,0"}), ElementsAre(CONNECTED, "down"));
}

TEST_F(BLEToyManagerTest, GatesAreOpenOnlyAtZeroAndQueueNothing)
{
    connect();
    _manager->disableAttachDetachInput("first");
    _manager->disableAttachDetachInput("second");
    _manager->enableAttachDetachInput("second");
    EXPECT_THAT(useEverything(), ElementsAre("down", "up"));

    _manager->enableAttachDetachInput("first");
    // An enable without a disable takes this gate to -1, which closes it too. The disable below
    // brings it back to 0, although its name differs.
    _manager->enableBoardButtonInput("unmatched");
    EXPECT_THAT(useEverything(), ElementsAre("ATTACH fireman shop", "DETACH fireman shop"));

    _manager->disableBoardButtonInput("evens it out");
    EXPECT_EQ(useEverything().size(), 4u);
}

TEST_F(BLEToyManagerTest, InTheBackgroundInputIsDroppedAndAChangedConnectionIsReportedOnReturn)
{
    // Only the states at leaving and at return are compared: off and on again while away gives no
    // report.
    const auto whileAway = [this](std::initializer_list<bool> switches) {
        host().setActive(false);
        for (const bool isOn : switches)
            board().setOn(isOn);
        EXPECT_THAT(useEverything(), IsEmpty());
        host().setActive(true);
        return takeHeard();
    };
    connect();
    EXPECT_THAT(whileAway({}), IsEmpty());
    EXPECT_THAT(whileAway({false, true}), IsEmpty());
    EXPECT_THAT(whileAway({false}), ElementsAre("disconnected"));
    EXPECT_THAT(whileAway({true, false}), IsEmpty());
    EXPECT_THAT(whileAway({true}), ElementsAre(CONNECTED));
    EXPECT_EQ(useEverything().size(), 4u);
}

TEST_F(BLEToyManagerTest, APlacementWithAnUnknownAliasIsLoggedAndDropped)
{
    connect();
    // Here "pirate" is no known figure and "moon" no known location, so each line is logged once.
    // "park" is known, but not as a figure.
    EXPECT_THAT(send({"Hotspot,shop,pirate,1", "Hotspot,moon,chef,0"}), IsEmpty());
    EXPECT_THAT(events(EventKind::Log), Contains(HasSubstr("unknown alias")).Times(2));
    EXPECT_EQ(_manager->figureWithAlias("park"), nullptr);
}

TEST_F(BLEToyManagerTest, TheMergeJoinsOnlyTheSameFigureAtTheSameLocation)
{
    connect();
    _manager->setIsDetachAttachEnabled(true);
    // The detach is held back. An attach of the same figure elsewhere, or of another figure at
    // park, passes alone and leaves it held, so the attach after 300 can still join it.
    EXPECT_THAT(send({"Hotspot,park,fireman,0", "Hotspot,shop,fireman,1", "Hotspot,park,chef,1"}),
                ElementsAre("ATTACH fireman shop", "ATTACH chef park"));
    wait(300);
    EXPECT_THAT(send({"Hotspot,park,fireman,1"}), ElementsAre("DETACH_ATTACH fireman park"));
    wait(1000);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(BLEToyManagerTest, AHeldDetachLeavesWithTheNextOrAfterMoreThanHalfASecond)
{
    connect();
    _manager->setIsDetachAttachEnabled(true);
    send({"Hotspot,park,fireman,0"});
    wait(100);
    // A new detach pushes out the held one and takes its place.
    EXPECT_THAT(send({"Hotspot,shop,chef,0"}), ElementsAre("DETACH fireman park"));

    _manager->setIsDetachAttachEnabled(false);
    // Turning the merge off does not release the held detach. After 500 it is still held and the
    // attach passes unmerged; one more step goes over the limit and lets it out.
    wait(500);
    EXPECT_THAT(send({"Hotspot,shop,chef,1"}), ElementsAre("ATTACH chef shop"));
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("DETACH chef shop"));
}

} // namespace
} // namespace lunko::testing
