/*
 * Runs the simulated toy scanner against a TCP socket on the loopback address, with the test in
 * the simulator's part. A session has a fixed order: connectToy() starts the attempt, accept()
 * takes the connection and the SDK's identification, and send() writes an answer and lets the
 * host's poller handle it. What comes of it is then read from the lines that ToyLinkTest collects
 * or from the errors. The tests cover how the stream is cut, faulty updates, failed pairings,
 * retries and lost connections.
 */
#include "Protoc.h"
#include "ToyLinkTest.h"
#include "platform/toyscanner/OrvixSimulatedToyScanner.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Apart from Lights, the aliases are those that ToyLinkTest subscribes to, so an update for one of
// these controllers shows up in takeHeard(). An alias changed here must change there too.
constexpr char CONFIGURATION[] = R"({"version": "2.7", "controllers": [)"
                                 R"({"alias": "Button", "type": "button"}, {"alias": "Hotspot", "type": "hotspot"},)"
                                 R"({"alias": "Motion", "type": "accelerometer"}, {"alias": "Piezo", "type": "piezo"},)"
                                 R"({"alias": "Reader", "type": "rfid"}, {"alias": "Dial", "type": "potentiometer"},)"
                                 R"({"alias": "Lights", "type": "led"}]})";

Bytes answer(std::string_view text)
{
    return protocol::frameOf(protoc::encode("PairedResponseToApp", text));
}

// The text format takes single quotes as well, so the JSON can keep its double quotes unescaped;
// it must hold no single quote itself.
Bytes pairing(std::string_view configuration = CONFIGURATION)
{
    return answer(fmt::format("isPaired: true toyConfig: '{}'", configuration));
}

Bytes update(std::string_view text)
{
    return protocol::frameOf(protoc::encode("SimToAppMessage", text));
}

Bytes press()
{
    return update("type: UPDATE_BUTTON_STATE updateButtonStateMessage { alias: 'Button' state: true }");
}

/// Plays the toy simulator on a real socket, speaking through protoc.
class SimulatorLinkTest : public ToyLinkTest {
protected:
    // Port 0 lets the system choose a free port, which getsockname() then reads back. The socket
    // is bound but does not listen yet: until the first accept() the SDK's attempts are refused,
    // which the test of the retries relies on.
    SimulatorLinkTest()
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(_listener.get(), reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        watch(_scanner);
    }

    void connectToy() { _scanner.connectToy("town", "127.0.0.1", _port); }

    /// Accepts the SDK's next attempt, and gives its first message.
    Bytes accept()
    {
        listen(_listener.get(), 4);
        // If no attempt comes in time the peer is -1, which poll() ignores, so receive() ends by
        // throwing.
        _peers.emplace_back(awaitInput(_listener) ? ::accept(_listener.get(), nullptr, nullptr) : -1);
        const int on = 1;
        // Without this, small pieces could be held back until earlier ones are acknowledged, and
        // bytes sent one by one would not arrive one by one.
        setsockopt(_peers.back().get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        return receive();
    }

    // Fits only the first toy of a test, since the alias it expects ends in 0.
    void connectAndPair()
    {
        connectToy();
        accept();
        send(pairing());
        ASSERT_THAT(takeHeard(), ElementsAre("CONNECTED OrvixSimulatedToy0"));
    }

    /// As one arrival.
    void send(std::string_view bytes)
    {
        // MSG_NOSIGNAL turns a write to a closed connection into an error that the assertion
        // reports, where SIGPIPE would end the whole test program.
        ASSERT_EQ(::send(_peers.back().get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
        deliver();
    }

    /// The message of a frame short enough for one byte of length.
    Bytes receive()
    {
        // Room for the largest such frame: one byte of length and 127 of message.
        char buffer[128];
        const ssize_t count = awaitInput(_peers.back()) ? recv(_peers.back().get(), buffer, sizeof buffer, 0) : 0;
        // The first byte must count exactly what follows it: 15 bytes received need a 14 in front.
        // Two frames read at once fail this as well as half a frame does, and so does a closed
        // connection, with a count of 0.
        if (count < 1 || buffer[0] != count - 1)
            throw std::runtime_error("No whole frame came");
        return Bytes(buffer + 1, count - 1);
    }

    void forgetPeers() { _peers.clear(); }

    enum class Ending { Close, Reset };

    void hangUp(Ending ending)
    {
        // Lingering switched on with a time of 0 makes closing the socket send a reset; switched
        // off, the SDK sees an ordinary end of the stream.
        const linger abort{ending == Ending::Reset, 0};
        setsockopt(_peers.back().get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        _peers.pop_back();
        deliver();
    }

    OrvixSimulatedToyScanner& _scanner = OrvixSimulatedToyScanner::simulatedToyScanner();

private:
    void deliver() { ASSERT_TRUE(host().poller().poll(5000)); }

    // Each try waits at most 1 ms, so until() regains control between tries.
    bool awaitInput(const host::Descriptor& descriptor)
    {
        pollfd watched{descriptor.get(), POLLIN, 0};
        return until(5000, [&] { return poll(&watched, 1, 1) > 0; });
    }

    host::Descriptor _listener{socket(AF_INET, SOCK_STREAM, 0)};
    std::vector<host::Descriptor> _peers; ///< The last is the one spoken to.
    int _port = 0;
};

TEST_F(SimulatorLinkTest, AWholeSessionArrivesAlikeWhereverTheStreamIsCut)
{
    // The first update also carries a shakeMessage, which must stay unheard, as the type alone
    // decides which message counts. The piezo's -1 is reported as the unsigned 4294967295.
    const std::pair<const char*, const char*> UPDATES[] = {
        {"type: 1 updateButtonStateMessage { alias: 'Button' state: true } shakeMessage { alias: 'Motion' }",
         "BUTTON_DOWN"},
        {"type: 1 updateButtonStateMessage { alias: 'Button' state: false }", "BUTTON_UP"},
        {"type: 2 updateAccelerometerMessage { alias: 'Motion' x: 0.5 y: -1 z: 9.8 timestamp: -7 }",
         "ACCELEROMETER_UPDATE 0.5 -1 9.8 -7"},
        {"type: 3 updatePiezoMessage { alias: 'Piezo' value: -1 }", "PIEZO_UPDATE 4294967295"},
        {"type: 4 changeDiscreteTiltMessage { alias: 'Motion' type: 5 }", "TILT_RIGHT"},
        {"type: 5 updateContinuousTiltMessage { alias: 'Motion' horizontalAngle: 1.5 verticalAngle: -3 timestamp: 1 }",
         "UPDATE 1.5 -3"},
        {"type: 6 shakeMessage { alias: 'Motion' }", "SHAKE"},
        {"type: 7 updateHotspotMessage { alias: 'Hotspot' hotspot: 'shop' tag: 'chef' type: 1 }",
         "TAG_ATTACHED [shop] [chef]"},
        {"type: 7 updateHotspotMessage { alias: 'Hotspot' hotspot: 'shop' tag: 'chef' type: 2 }",
         "TAG_DETACHED [shop] [chef]"},
        {"type: 8 updateRFIDMessage { alias: 'Reader' rfid: 'r' tag: 't' type: 1 }", "TAG_READ [r] [t]"},
        {"type: 8 updateRFIDMessage { alias: 'Reader' rfid: 'r' tag: 't' type: 2 }", "TAG_REMOVED [r] [t]"},
        {"type: 9 updatePotentiometerMessage { alias: 'Dial' value: 300 }", "POTENTIOMETER_UPDATE 300"},
    };
    Bytes stream = pairing();
    // The first line is kept free for CONNECTED, whose toy number differs in each session.
    Lines expected(1);
    for (const auto& [text, event] : UPDATES) {
        stream += update(text);
        expected.push_back(event);
    }

    int toyCount = 0;
    // Plays one session from connection to disconnection. takeHeard() must match exactly, so the
    // disconnect() of the session before may not have left a DISCONNECTED line behind.
    const auto expectSession = [&](const std::vector<Bytes>& arrivals) {
        connectToy();
        accept();
        for (const Bytes& arrival : arrivals)
            send(arrival);
        expected[0] = fmt::format("CONNECTED OrvixSimulatedToy{}", toyCount++);
        ASSERT_EQ(takeHeard(), expected) << "first arrival of " << arrivals[0].size();
        std::static_pointer_cast<OrvixSimulatedToy>(_toy)->disconnect();
        forgetPeers();
    };

    expectSession({stream});
    // Each place to cut leaves two pieces that are not empty. The loop ends at the first failure,
    // since later cuts would mostly repeat it.
    for (std::size_t cut = 1; cut < stream.size() && !HasFailure(); ++cut)
        expectSession({stream.substr(0, cut), stream.substr(cut)});
    std::vector<Bytes> singleBytes;
    for (const char byte : stream)
        singleBytes.emplace_back(1, byte);
    expectSession(singleBytes);
}

TEST_F(SimulatorLinkTest, TheSdkIdentifiesItselfAndSendsLedStates)
{
    connectToy();
    EXPECT_EQ(protoc::decode("AppIdentifyMessage", accept()), "protocolVersion: \"2.0.0\"\n"
                                                              "clientName: \"C++ client\"\n"
                                                              "projectId: \"town\"\n"
                                                              "sdkVersion: \"Orvix SDK 0.8.0\"\n");
    send(pairing());
    EXPECT_THROW(_toy->serialNumber(), ToyIllegalOperationError);

    const auto lights = _toy->ledControllerWithAlias("Lights");
    // Sent at once as one message, in which each colour becomes a ledsState of its own.
    lights->setLEDsState({{"green", 0.5}, {"red", 1}});
    EXPECT_EQ(receive(), protoc::encode("AppToSimMessage", R"(type: SET_LEDS_STATE setLEDsStateMessage { alias: "Lights"
        ledsState { alias: "green" brightness: 0.5 } ledsState { alias: "red" brightness: 1 } })"));

    std::static_pointer_cast<OrvixSimulatedToy>(_toy)->disconnect();
    // After the app's own disconnect() the controller throws; when the simulator has hung up, the
    // same call is silently ignored, as the last test shows.
    EXPECT_THROW(lights->setLEDsState({}), IoError);
    EXPECT_THAT(takeHeard(), ElementsAre("CONNECTED OrvixSimulatedToy0"));
}

TEST_F(SimulatorLinkTest, ABadUpdateIsAnErrorAndThoseBehindItWaitForTheNextArrival)
{
    using namespace std::string_literals;
    // In the frames written as bytes the first byte is the length. In the discrete tilt, 0e
    // announces 14 bytes: 08 04 is the type, 6a 0a opens field 13 with 10 bytes, 0a 06 Motion is
    // the alias and 10 07 the tilt 7, which the controller does not know. The last frame sets its
    // type twice.
    const std::pair<Bytes, const char*> CASES[] = {
        {"\x02\x08\x0a"s, "OrvixSimulatedToy: unknown client message type 10"},
        {update("type: SHAKE"), "lacks its ShakeMessage"},
        {update("type: SHAKE shakeMessage { alias: 'Nobody' }"), "OrvixToy: unknown toy controller for alias: Nobody"},
        {update("type: SHAKE shakeMessage { alias: 'Lights' }"), "toy controller is of another kind: Lights"},
        {update("type: SHAKE shakeMessage { alias: 'Button' }"), "the update is no UpdateButtonStateMessage"},
        {update("type: UPDATE_PIEZO updatePiezoMessage { alias: 'Motion' value: 3 }"),
         "_SimulatedAccelerometerController: Could not handle message type: alias: \"Motion\"\nvalue: 3\n"},
        {"\x0e\x08\x04\x6a\x0a\x0a\x06Motion\x10\x07"s, "Unknown discrete tilt message type: 7"},
        {"\x10\x08\x07\x82\x01\x0b\x0a\x07Hotspot\x20\x03"s, "_SimulatedHotspotController: unknown update type: 3"},
        {"\x0f\x08\x08\x8a\x01\x0a\x0a\x06Reader\x20\x03"s, "_SimulatedRFIDController: unknown update type: 3"},
        {"\x04\x08\x01\x08\x01"s, "Bad data format: SimToAppMessage.type cannot be set twice."},
    };
    connectAndPair();
    const Bytes good = press();
    for (const auto& [frame, error] : CASES) {
        // The good update shares the arrival with the bad one and stays in the reader once the
        // error is raised. It is handled with the next arrival, hence two events for the second
        // send, and nothing is left over for the next case.
        send(frame + good);
        EXPECT_THAT(takeErrors(), ElementsAre(EndsWith(error)));
        EXPECT_THAT(takeHeard(), IsEmpty());
        send(good);
        EXPECT_THAT(takeHeard(), ElementsAre("BUTTON_DOWN", "BUTTON_DOWN")) << error;
    }
}

TEST_F(SimulatorLinkTest, TheScannerIsBusyUntilItsListenersHaveHeardOfTheToy)
{
    Owner listener;
    // Runs while the toy is being announced: the scanner must still refuse then, though the
    // pairing itself has succeeded. Once the listeners are done, a second toy may be sought beside
    // the connected one.
    _scanner.addEventListener(OrvixToyConnectionEvent::CONNECTED,
                              {&listener, [this] { EXPECT_THROW(connectToy(), ToyIllegalOperationError); }});
    connectToy();
    EXPECT_THROW(connectToy(), ToyIllegalOperationError);
    accept();
    EXPECT_THROW(connectToy(), ToyIllegalOperationError);
    send(pairing(R"({"version": "2.0.0"})"));
    EXPECT_THAT(takeHeard(), ElementsAre("CONNECTED OrvixSimulatedToy0"));
    EXPECT_NO_THROW(connectToy());
}

TEST_F(SimulatorLinkTest, AFailedPairingFreesTheScanner)
{
    // 20.1 shows that the major version is compared as a whole and not by its first digit. The
    // last frame is one byte long, the key of field 3 without its value.
    const std::pair<Bytes, const char*> CASES[] = {
        {answer("isPaired: false errorMessage: 'busy'"),
         "Toy OrvixSimulatedToy0 was unable to pair with simulator:busy"},
        {pairing(R"({"version": "20.1"})"), "supporting version 2.x, received unsupported version: 20.1"},
        {pairing("{}"), "supporting version 2.x, received unsupported version: null"},
        {answer("isPaired: true"), "the toy configuration is no JSON object"},
        {pairing(R"({"version": "2.0", "controllers": [{"alias": "Fan", "type": "motor"}]})"),
         "SimulatedToyControllerFactory: unknown controller type: motor"},
        {"\x01\x18", "Bad data format: "},
    };
    for (const auto& [frame, error] : CASES) {
        // This call is itself a check: it would throw if the failure before had left the scanner
        // busy.
        connectToy();
        accept();
        send(frame);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(error)));
    }
    connectToy();
    accept();
    hangUp(Ending::Close);
    EXPECT_NO_THROW(connectToy());
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(SimulatorLinkTest, ASimulatorThatRefusedMayStillPair)
{
    connectToy();
    accept();
    send(answer("isPaired: false"));
    EXPECT_EQ(takeErrors().size(), 1u);
    // Pairing and update come in one arrival, so the controllers' listeners, added during
    // CONNECTED, must be in place before the update is handled.
    send(pairing() + press());
    EXPECT_THAT(takeHeard(), ElementsAre("CONNECTED OrvixSimulatedToy0", "BUTTON_DOWN"));
}

TEST_F(SimulatorLinkTest, TheScannerTriesAgainEveryTwoSecondsUntilAToyHasPaired)
{
    const auto failures = [this] {
        return std::ranges::count(events(EventKind::Log), "OrvixSimulatedToyScanner: IOError");
    };
    connectToy();
    // Nobody listens yet, so the attempts at about 0 and 2 seconds are refused; the third is due
    // at 4, just after this wait.
    wait(3900);
    EXPECT_EQ(failures(), 2);

    accept();
    // A connection lost before pairing counts as one more failed attempt and is retried. Lost
    // after pairing, it is a disconnected toy: no failure is logged, and none follows in the next
    // 3 seconds.
    hangUp(Ending::Reset);
    EXPECT_EQ(failures(), 3);

    accept();
    send(pairing());
    hangUp(Ending::Reset);
    wait(3000);
    EXPECT_EQ(failures(), 3);
    // The fourth attempt yields toy number 1, so not every attempt uses up a number.
    EXPECT_THAT(takeHeard(), ElementsAre("CONNECTED OrvixSimulatedToy1", "DISCONNECTED OrvixSimulatedToy1"));
}

TEST_F(SimulatorLinkTest, AToyWhoseSimulatorHasGoneIsDisconnectedAndSendsNothing)
{
    connectAndPair();
    hangUp(Ending::Close);
    EXPECT_THAT(takeHeard(), ElementsAre("DISCONNECTED OrvixSimulatedToy0"));
    EXPECT_NO_THROW(_toy->ledControllerWithAlias("Lights")->setLEDsState({{"red", 1}}));
}

} // namespace
} // namespace lunko::testing
