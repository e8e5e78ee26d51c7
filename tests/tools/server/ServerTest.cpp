/*
 * Runs a server over a temporary folder for each test and talks to it through an HTTP client. The
 * tests look at the files and byte ranges it hands out, the journal it keeps of what is posted,
 * the routes a test can lay over the content, and the number of requests it holds at a time. The
 * client finds the server through url().
 */
#include "tools/server/Server.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <latch>

namespace lunko::tools {
namespace {

using nlohmann::json;

class ServerTest : public ::testing::Test {
protected:
    ServerTest()
    {
        // The members are made before this body runs, so the server already exists when its first
        // file is written. It therefore has to look for files when they are asked for, not at its
        // start.
        writeFile(folder / "root/4/a b.mp4", "0123456789");
        // This file lies beside the root, and the cases below try to reach it with plain dots,
        // escaped dots and a full path.
        writeFile(folder / "secret", "outside");
    }

    // The order matters: the server takes its paths from the folder, and the client its address
    // from the server. They are destroyed in reverse, so the folder outlives the server.
    TemporaryFolder folder;
    Server server{{.root = folder / "root", .journal = folder / "journal"}};
    httplib::Client client{server.url()};
};

TEST_F(ServerTest, ServesFilesAndRangesFromItsRootAlone)
{
    // Ranges count from 0 and include both ends, so 2-4 of the ten bytes is "234". The form -2
    // means the last two bytes, 8-99 is cut to 8-9, and 10- starts past the last byte and gets
    // 416. Cases that leave out the last fields expect an empty body and no Content-Range.
    const struct {
        std::string path, range;
        int status;
        std::string body, contentRange;
    } cases[] = {{"/4/a%20b.mp4", "", 200, "0123456789"},
                 {"/4/a%20b.mp4", "bytes=2-4", 206, "234", "bytes 2-4/10"},
                 {"/4/a%20b.mp4", "bytes=7-", 206, "789", "bytes 7-9/10"},
                 {"/4/a%20b.mp4", "bytes=-2", 206, "89", "bytes 8-9/10"},
                 {"/4/a%20b.mp4", "bytes=8-99", 206, "89", "bytes 8-9/10"},
                 {"/4/a%20b.mp4", "bytes=10-", 416},
                 {"/4/missing", "bytes=0-", 404},
                 {"/4", "", 404},
                 {"/../secret", "", 404},
                 {"/4/%2e%2e/%2e%2e/secret", "", 404},
                 {"/" + (folder / "secret").string(), "", 404}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " " + c.range);
        const auto answer = c.range.empty() ? client.Get(c.path) : client.Get(c.path, {{"Range", c.range}});
        // A request that got no answer gives an empty result, which the lines below must not
        // dereference.
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->body, c.body);
        EXPECT_EQ(answer->get_header_value("Content-Range"), c.contentRange);
    }
}

TEST_F(ServerTest, JournalsQueriesFieldsAndFilesBeforeAnswering)
{
    client.Post("/form?page=1", httplib::Params{{"name", "Zoë & Al"}});
    client.Post("/mail", httplib::MultipartFormDataItems{{"to", "us"}, {"attachment", "12345", "log.txt"}});
    client.Post("/json", R"({"age": 4})", "application/json");

    // The journal keeps a file's name and size but not its contents. Form fields are strings,
    // while a field from a JSON body keeps its type, as the number 4 does.
    const std::vector<json> expected = json::parse(R"([
        {"method": "POST", "path": "/form", "query": {"page": "1"}, "fields": {"name": "Zoë & Al"}, "files": []},
        {"method": "POST", "path": "/mail", "query": {}, "fields": {"to": "us"},
         "files": [{"name": "log.txt", "size": 5}]},
        {"method": "POST", "path": "/json", "query": {}, "fields": {"age": 4}, "files": []}])");
    // Each Post above returned after its answer, so entries written before answering are there
    // without any waiting.
    EXPECT_EQ(server.journal().entries(), expected);
    EXPECT_EQ(readFile(folder / "journal"),
              expected[0].dump() + '\n' + expected[1].dump() + '\n' + expected[2].dump() + '\n');
}

TEST_F(ServerTest, ALaterRouteHidesTheContentUntilItIsReset)
{
    // The pattern is matched against the decoded path: the captured text is "a b", not "a%20b".
    server.route("GET", "/4/(.*)\\.mp4", [](auto& request, auto& response) {
        response.status = 500;
        response.set_content(request.matches[1].str(), "text/plain");
    });
    EXPECT_EQ(client.Get("/4/a%20b.mp4")->body, "a b");
    server.resetRoutes();
    EXPECT_EQ(client.Get("/4/a%20b.mp4")->body, "0123456789");
}

TEST_F(ServerTest, HoldsTwentyRequestsAtOnce)
{
    // Each handler blocks until twenty have arrived, so a server that ran fewer at a time would
    // leave this test hanging.
    std::latch allArrived(20);
    server.route("GET", "/together", [&](auto&, auto&) { allArrived.arrive_and_wait(); });
    // Declared after the latch, so the threads are joined before the latch is destroyed.
    std::vector<std::jthread> clients;
    clients.reserve(20);
    for (int i = 0; i < 20; ++i)
        clients.emplace_back([&] { EXPECT_TRUE(httplib::Client(server.url()).Get("/together")); });
}

TEST_F(ServerTest, RefusesAPortThatIsTaken)
{
    // The URL has an earlier colon after its scheme, so the port is what follows the last one.
    const int port = std::stoi(server.url().substr(server.url().rfind(':') + 1));
    EXPECT_THROW(Server({.port = port}), std::runtime_error);
}

} // namespace
} // namespace lunko::tools
