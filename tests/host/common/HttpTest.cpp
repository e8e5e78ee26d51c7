/*
 * Tests the HTTP client against small servers on this machine, which follow a script of bytes,
 * pauses and silence. A request is sent with the handlers of noting(), which turn its end into one
 * line of outcomes, and step() or wait() then lets it proceed. Most tests use the runtime's own
 * client; the last two build one in real time, where pollUntil() takes in what the network brings
 * and wait() lets the runtime's time pass.
 */
#include "host/common/net/CurlHttpClient.h"
#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"
#include "support/Samples.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <deque>
#include <latch>

namespace lunko::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using Peer = ScriptedServer::Peer;

// The length is what the answer claims, whatever follows: head(100) before a few bytes makes a
// body that is cut short.
std::string head(std::size_t length, std::string_view status = "200 OK")
{
    return "HTTP/1.1 " + std::string(status) + "\r\nConnection: close\r\nContent-Length: " + std::to_string(length) +
           "\r\n\r\n";
}

std::string answer(const std::string& body)
{
    return head(body.size()) + body;
}

// The location travels within the status, whose line break puts it on a header line of its own.
std::string redirect(const std::string& location)
{
    return head(0, "302 Found\r\nLocation: " + location);
}

ScriptedServer::Script replying(std::string bytes)
{
    return [bytes](const Peer& peer) {
        peer.receiveRequest();
        peer.send(bytes);
    };
}

// Holds zero bytes, which would cut a body handled as a C string. As 251 does not divide 65536, a
// second piece of that size starts at 25 and not at 0, so lost or swapped pieces show.
std::string patternOf(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i % 251);
    return bytes;
}

class HttpTest : public RuntimeTest {
protected:
    /// Outcomes are noted as "200 body", "io 404" or "security 0".
    HttpHandlers noting()
    {
        return {.onComplete = {this,
                               [this](const HttpResponse& response) {
                                   outcomes.push_back(std::to_string(response.status) + " " + response.body);
                               }},
                .onFailure = {this, [this](const HttpFailure& failure) {
                                  const bool isIo = failure.kind == HttpFailure::Kind::Io;
                                  outcomes.push_back((isIo ? "io " : "security ") + std::to_string(failure.status));
                              }}};
    }

    // Runs one request to its end. Anything but a single outcome comes back as a count, such as "0
    // outcomes", which matches no expected text.
    std::string outcomeOf(HttpRequest request)
    {
        outcomes.clear();
        runtime().http().send(std::move(request), noting());
        EXPECT_TRUE(outcomes.empty()) << "told inside the call";
        wait(100);
        return outcomes.size() == 1 ? outcomes[0] : std::to_string(outcomes.size()) + " outcomes";
    }

    std::vector<std::string> outcomes;
};

TEST_F(HttpTest, SendsMethodHeadersAndBinaryBodyAsGiven)
{
    using enum HttpRequest::Method;
    // Sends back the whole request as the body, so the outcome shows exactly what went over the
    // wire.
    const ScriptedServer echo([](const Peer& peer) { peer.send(answer(peer.receiveRequest())); });
    const std::string body = patternOf(2'000'000);

    // libcurl reads a header with nothing after its colon as an order to leave it out, so an empty
    // one has to be passed in another form. It also adds a form content type to a POST that names
    // none, which must not appear here.
    const std::string post = outcomeOf({echo.url("/up"), Post, {{"Content-type", "a/b"}, {"Blank", ""}}, body});
    EXPECT_TRUE(post.ends_with("\r\n\r\n" + body));
    EXPECT_THAT(post.substr(0, 200), AllOf(StartsWith("200 POST /up "), HasSubstr("\nContent-type: a/b\r"),
                                           HasSubstr("\nBlank:\r"), ::testing::Not(HasSubstr("urlencoded"))));
    EXPECT_THAT(outcomeOf({echo.url("/a?b=c")}), StartsWith("200 GET /a?b=c "));
    EXPECT_THAT(outcomeOf({echo.url(), Delete, {}, "id=1"}), AllOf(StartsWith("200 DELETE / "), EndsWith("\nid=1")));
}

TEST_F(HttpTest, EveryBadAnswerIsOneFailure)
{
    const ScriptedServer elsewhere(replying(answer("moved")));
    // The number is the status of the last answer that came: 200 even if its body broke off, 0 if
    // there was none. The chunked body lacks its closing chunk of length zero. "/again" leads to
    // the same redirect each time, so the client must give up by itself.
    const std::pair<std::string, std::string> cases[] = {
        {redirect(elsewhere.url()), "200 moved"},
        {head(0, "204 No Content"), "204 "},
        {head(7, "404 Not Found") + "missing", "io 404"},
        {head(0, "500 Oops"), "io 500"},
        {head(0, "304 Not Modified"), "io 304"},
        {head(100) + "too short", "io 200"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n", "io 200"},
        {"", "io 0"},
        {"this is not HTTP\r\n\r\n", "io 0"},
        {redirect("/again"), "io 302"},
        {redirect("file:///etc/passwd"), "security 302"},
        {redirect("ftp://127.0.0.1/"), "security 302"},
    };
    for (const auto& [reply, expected] : cases) {
        const ScriptedServer server(replying(reply));
        EXPECT_EQ(outcomeOf({server.url()}), expected) << reply;
    }
    EXPECT_EQ(outcomeOf({"http://127.0.0.1:1/"}), "io 0");
}

TEST_F(HttpTest, RefusesOtherSchemesAndLineBreaks)
{
    const ScriptedServer server(replying(answer("reached")));
    EXPECT_EQ(outcomeOf({"file:///etc/passwd"}), "security 0");
    EXPECT_EQ(outcomeOf({server.url().substr(7)}), "security 0");
    // Sent as it stands, the value would become two header lines, the second being "Admin: yes".
    EXPECT_EQ(outcomeOf({.url = server.url(), .headers = {{"Token", "a\r\nAdmin: yes"}}}), "security 0");
}

TEST_F(HttpTest, RefusesAnUntrustedCertificate)
{
    const std::string pem = samplePath("untrusted.pem");
    httplib::SSLServer server(pem.c_str(), pem.c_str());
    ASSERT_TRUE(server.is_valid());
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread serving([&] { server.listen_after_bind(); });

    EXPECT_EQ(outcomeOf({"https://127.0.0.1:" + std::to_string(port)}), "security 0");
    // Must come before the thread goes out of scope, whose destructor waits for the server to stop
    // listening.
    server.stop();
}

TEST_F(HttpTest, LoopbackGoesPastAProxy)
{
    const ScriptedServer server(replying(answer("direct")));
    const ScriptedServer proxy(replying(answer("by proxy")));
    setenv("http_proxy", proxy.url().c_str(), 1);
    EXPECT_EQ(outcomeOf({server.url()}), "200 direct");
    // Names under .invalid never resolve, so this answer can come through the proxy alone.
    EXPECT_EQ(outcomeOf({"http://far.invalid/"}), "200 by proxy");
    // The variable belongs to the whole process and would send later requests to a proxy that is
    // gone.
    unsetenv("http_proxy");
}

TEST_F(HttpTest, TwelveRunAtOnceAndEndInTheOrderAskedFor)
{
    constexpr int COUNT = 12;
    // No server answers until all twelve have a request, so a client that ran fewer at once would
    // never finish. It is declared before the servers, whose scripts use it.
    std::latch allConnected(COUNT);
    // A deque leaves its elements in place as it grows, so the running servers are never moved.
    std::deque<ScriptedServer> servers;
    std::vector<std::string> expected;
    for (int i = 0; i < COUNT; ++i) {
        servers.emplace_back([&allConnected, i](const Peer& peer) {
            peer.receiveRequest();
            allConnected.arrive_and_wait();
            // The first server waits 60 ms and the last 5 ms, so the answers tend to arrive in
            // reverse, yet must be told in the order of sending.
            std::this_thread::sleep_for((COUNT - i) * 5ms);
            peer.send(answer(std::to_string(i)));
        });
        runtime().http().send({servers.back().url()}, noting());
        expected.push_back("200 " + std::to_string(i));
    }
    step();
    EXPECT_EQ(outcomes, expected);
}

TEST_F(HttpTest, StreamsLargeBodiesInPiecesOfOneSize)
{
    // 48 full pieces and 5 bytes more, hence the 49 reports of progress below.
    const std::string body = patternOf(48 * 65536 + 5);
    const ScriptedServer server(replying(answer(body)));
    std::string received[2];
    std::vector<std::pair<std::uint64_t, std::uint64_t>> progress[2];
    for (const int i : {0, 1}) {
        HttpHandlers handlers = noting();
        handlers.onData = {this, [&, i](std::string_view piece) { received[i] += piece; }};
        handlers.onProgress = {this,
                               [&, i](std::uint64_t done, std::uint64_t all) { progress[i].emplace_back(done, all); }};
        runtime().http().send({server.url()}, handlers);
    }
    step();

    // The bodies are empty here because onData took the bytes.
    EXPECT_THAT(outcomes, ElementsAre("200 ", "200 "));
    EXPECT_TRUE(received[0] == body && received[1] == body);
    ASSERT_EQ(progress[0].size(), 49U);
    // Both transfers were cut at the same places, however the network happened to deliver them.
    EXPECT_EQ(progress[0], progress[1]);
    EXPECT_THAT(progress[0].back(), ::testing::Pair(body.size(), body.size()));
}

TEST_F(HttpTest, VirtualTimeWaitsForProgressAndRunsPastSilence)
{
    const ScriptedServer stalling([](const Peer& peer) {
        peer.receiveRequest();
        peer.send(head(100) + "some");
        peer.hang();
    });
    const ScriptedServer trickling([](const Peer& peer) {
        peer.receiveRequest();
        peer.send(head(6));
        // Six bytes at 250 ms each take a second and a half of real time, which step() has to sit
        // out because the transfer keeps moving.
        for (int i = 0; i < 6; ++i) {
            std::this_thread::sleep_for(250ms);
            peer.send("x");
        }
    });
    runtime().http().send({stalling.url()}, noting());
    runtime().http().send({trickling.url()}, noting());

    step();
    EXPECT_THAT(outcomes, ElementsAre("200 xxxxxx"));
    // Stops just short of the limit, and the next wait crosses it. The stalled transfer then fails
    // with the 200 that its head had brought.
    wait(IHttpClient::SILENCE_LIMIT - 1);
    EXPECT_EQ(outcomes.size(), 1U);
    wait(2);
    EXPECT_THAT(outcomes, ElementsAre("200 xxxxxx", "io 200"));
}

TEST_F(HttpTest, ACancelledTransferIsSilentAndLeavesNothingBehind)
{
    const ScriptedServer server(replying(answer(patternOf(1'000'000))));
    const std::size_t objectsBefore = Object::count();
    // Destroyed before it could get anywhere; it must report neither success nor failure.
    runtime().http().send({server.url()}, noting())->destroy();

    Ref<HttpTransfer> transfer;
    int pieces = 0;
    HttpHandlers handlers = noting();
    // Destroys the transfer from inside its own handler. A million bytes would make 16 pieces of
    // 65536, but none may follow the first.
    handlers.onData = {this, [&] {
                           ++pieces;
                           destroyAndReset(transfer);
                       }};
    transfer = runtime().http().send({server.url()}, handlers);
    // Long enough for a forgotten transfer to run into the silence limit and give itself away.
    wait(2 * IHttpClient::SILENCE_LIMIT);

    EXPECT_EQ(pieces, 1);
    EXPECT_THAT(outcomes, ElementsAre());
    EXPECT_EQ(Object::count(), objectsBefore);
}

TEST_F(HttpTest, APieceThatCannotBeStoredFailsTheTransfer)
{
    const ScriptedServer server(replying(answer(patternOf(1'000'000))));
    HttpHandlers handlers = noting();
    // The exception must not escape through the client: it ends the transfer as a failure, and its
    // message turns up among the errors.
    handlers.onData = {this, [] { throw IoError("The disk is full"); }};
    runtime().http().send({server.url()}, handlers);
    step();
    EXPECT_THAT(outcomes, ElementsAre("io 200"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("The disk is full")));
}

TEST_F(HttpTest, InRealTimeAnswersComeAsTheyArriveAndEachByteRenewsThePatience)
{
    host::IoPoller poller;
    host::CurlHttpClient client(poller, host::Pace::RealTime);

    std::latch mayGoOn(1);
    const ScriptedServer slow([&](const Peer& peer) {
        peer.receiveRequest();
        mayGoOn.wait();
        peer.send(head(2) + "a");
        peer.hang();
    });
    const ScriptedServer quick(replying(answer("quick")));
    std::string received;
    HttpHandlers handlers = noting();
    handlers.onData = {this, [&](std::string_view piece) { received += piece; }};
    client.send({slow.url()}, handlers);
    client.send({quick.url()}, noting());
    // The quick answer was asked for second and is told first: in real time, outcomes do not wait
    // for earlier requests.
    EXPECT_TRUE(pollUntil(poller, [&] { return !outcomes.empty(); }));

    wait(20000);
    mayGoOn.count_down();
    // The byte has to be taken in before more time passes, since its arrival starts the patience
    // anew.
    EXPECT_TRUE(pollUntil(poller, [&] { return received == "a"; }));
    // 40000 have passed since the request but 20000 since the byte, so the transfer still lives.
    // The last wait makes that 30001 and ends it.
    wait(20000);
    EXPECT_THAT(outcomes, ElementsAre("200 quick"));
    wait(10001);
    EXPECT_THAT(outcomes, ElementsAre("200 quick", "io 200"));
}

TEST_F(HttpTest, AHeldAnswerWaitsAndThenComesWhole)
{
    host::IoPoller poller;
    host::CurlHttpClient client(poller, host::Pace::RealTime);
    const std::string body = patternOf(4 * 65536);
    const ScriptedServer server(replying(answer(body)));
    std::string received;
    int pieces = 0;
    Ref<HttpTransfer> transfer;
    HttpHandlers handlers = noting();
    handlers.onData = {this, [&](std::string_view piece) {
                           received += piece;
                           ++pieces;
                           // Holds after each piece, so nothing more may come until the test lets
                           // go. The handler can use the transfer because it is not called before
                           // send() has returned.
                           transfer->hold(true);
                       }};
    transfer = client.send({server.url()}, handlers);

    // Expected to run out of time: a second piece here would mean that the hold was ignored.
    EXPECT_FALSE(pollUntil(
        poller, [&] { return pieces > 1; }, 30));
    EXPECT_EQ(pieces, 1);
    EXPECT_THAT(outcomes, ElementsAre());
    // Each release must bring more bytes or the end. The limit of 100 makes a transfer that never
    // ends fail the test instead of hanging it.
    for (int release = 0; release < 100 && outcomes.empty(); ++release) {
        const std::size_t before = received.size();
        transfer->hold(false);
        EXPECT_TRUE(pollUntil(poller, [&] { return received.size() > before || !outcomes.empty(); }));
    }
    EXPECT_THAT(outcomes, ElementsAre("200 "));
    EXPECT_TRUE(received == body);
}

} // namespace
} // namespace lunko::testing
