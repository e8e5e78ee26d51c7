/*
 * Runs the runtime's TCP client against scripted peers on the local machine. The connection's
 * callbacks note what happened in `news` and gather bytes in `received`, while the tests let
 * frames pass until a condition holds and then compare the order of the news. Results arrive
 * during those frames, not inside connect().
 */
#include "runtime/net/Tcp.h"

#include "runtime/core/Error.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <atomic>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

class TcpTest : public RuntimeTest {
protected:
    Ref<TcpConnection> connect(const std::string& hostName, int port)
    {
        return runtime().tcp().connect(hostName, port,
                                       {.onConnected = {this, [this] { news.emplace_back("connected"); }},
                                        .onData = {this, [this](std::string_view bytes) { received += bytes; }},
                                        .onClosed = {this, [this] { news.emplace_back("closed"); }},
                                        .onFailure = {this, [this] { news.emplace_back("failed"); }}});
    }

    /// Virtual time does not wait for sockets, so each frame gives the peer a real moment.
    ::testing::AssertionResult soon(const std::function<bool()>& condition)
    {
        // The limit is virtual time: at sixty frames a second it allows about 6000 tries, so a
        // wait in vain lasts six real seconds or more.
        return until(100000, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        });
    }

    std::vector<std::string> news;
    // Joined into one string because TCP keeps no message borders: the same answer may arrive in
    // one piece or several.
    std::string received;
};

TEST_F(TcpTest, WritesMoreThanTheSocketHoldsAndHearsThePeerClose)
{
    constexpr std::size_t SIZE = 20'000'000;
    const ScriptedServer counter([](const ScriptedServer::Peer& peer) {
        std::size_t count = 0;
        // The size is tested before receiving again. Once all bytes are in, another receive would
        // block, as the client is itself waiting for the answer.
        for (std::string bytes; count < SIZE && !(bytes = peer.receive()).empty();)
            count += bytes.size();
        peer.send(std::to_string(count));
    });
    const Ref<TcpConnection> connection = connect("localhost", counter.port());
    // No frame has passed since connect(), so the connection cannot be open yet and refuses to
    // write.
    EXPECT_THROW(connection->write("early"), IoError);
    ASSERT_TRUE(soon([&] { return connection->isConnected(); }));

    connection->write(std::string(SIZE, 'x'));
    ASSERT_TRUE(soon([&] { return !connection->isConnected(); }));
    EXPECT_EQ(received, std::to_string(SIZE));
    EXPECT_THAT(news, ElementsAre("connected", "closed"));
}

TEST_F(TcpTest, ARefusalIsAFailureOutsideTheCall)
{
    // Port 70000 is beyond the largest TCP port, 65535, yet it is reported through the same
    // callback as a refused connection instead of being thrown.
    const Ref<TcpConnection> connections[] = {connect("127.0.0.1", 1), connect("127.0.0.1", 70000)};
    EXPECT_THAT(news, ElementsAre());
    ASSERT_TRUE(soon([&] { return news.size() == 2; }));
    EXPECT_THAT(news, ElementsAre("failed", "failed"));
}

TEST_F(TcpTest, LettingGoClosesSilently)
{
    // Set by the server's function while the test polls it, hence atomic. It is declared before
    // the server so that it outlives the function that refers to it.
    std::atomic<bool> hasClientGone = false;
    const ScriptedServer server([&](const ScriptedServer::Peer& peer) {
        peer.hang();
        hasClientGone = true;
    });
    Ref<TcpConnection> connection = connect("127.0.0.1", server.port());
    ASSERT_TRUE(soon([&] { return connection->isConnected(); }));
    // This drops the test's only reference. The peer must notice the end, but onClosed stays quiet
    // because the client itself let go.
    connection.reset();
    ASSERT_TRUE(soon([&] { return hasClientGone.load(); }));
    EXPECT_THAT(news, ElementsAre("connected"));
}

} // namespace
} // namespace lunko::testing
