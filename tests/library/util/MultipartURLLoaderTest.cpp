/*
 * Sends multipart forms through the loader to a local scripted server and checks the exact bytes
 * that arrive, the events that come back and the errors thrown on misuse. The wiretap keeps the
 * raw request for inspection, while the fixture notes the loader's events in order of arrival. A
 * second group of tests covers the Base64 encoder, whose groups and line breaks depend on which
 * calls came before.
 */
#include "library/util/urlloader/MultipartURLLoader.h"

#include "library/util/urlloader/Base64Encoder.h"
#include "support/ErrorOf.h"
#include "support/RuntimeTest.h"
#include "support/ScriptedServer.h"
#include "tools/common/Files.h"

#include <gmock/gmock.h>

#include <future>
#include <regex>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Takes one request as it comes over the wire, and answers it.
class Wiretap {
public:
    std::string url() const { return _server.url(); }

    /// The headers, an empty line and the body.
    std::string message() const { return _request.get().substr(_request.get().find("\r\n") + 2); }
    std::string body() const { return message().substr(message().find("\r\n\r\n") + 4); }

private:
    std::promise<std::string> _received;
    // A shared future can be read repeatedly, as message() and body() do. The promise behind it
    // can be fulfilled just once, so a Wiretap serves a single request and a second load needs
    // another one.
    std::shared_future<std::string> _request = _received.get_future();
    // Declared last, so that the promise exists before the server can use it and outlives the
    // server on destruction.
    ScriptedServer _server{[this](const ScriptedServer::Peer& peer) {
        _received.set_value(peer.receiveRequest());
        // The answer exercises decoding: a plus becomes a space, %C3%A9 becomes "é", and the lone
        // percent sign at the end stays as it is.
        peer.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nid=4+2&by=%C3%A9%");
    }};
};

/// Lists each part as Python's MIME parser reads it.
constexpr const char* LIST_PARTS = R"(
import email, email.policy, sys
message = email.message_from_bytes(sys.stdin.buffer.read(), policy=email.policy.HTTP)
for part in message.walk():
    assert not part.defects, part.defects
for part in message.iter_parts():
    print(part.get_param("name", header="content-disposition"), part.get_filename(), part.get_payload(decode=True))
)";

class MultipartURLLoaderTest : public RuntimeTest {
protected:
    MultipartURLLoaderTest()
    {
        loader->completed.add({this, [this] { outcomes.push_back("complete"); }});
        loader->ioError.add({this, [this] { outcomes.push_back("io"); }});
        loader->securityError.add({this, [this] { outcomes.push_back("security"); }});
        loader->httpStatus.add({this, [this](int status) { outcomes.push_back(std::to_string(status)); }});
    }

    void load(const std::string& url, bool async = false)
    {
        outcomes.clear();
        loader->load(url, async);
        // Waits for the first outcome of this load; clearing the list beforehand keeps an earlier
        // load from satisfying the condition.
        EXPECT_TRUE(until(5000, [this] { return !outcomes.empty(); }));
    }

    Ref<MultipartURLLoader> loader = make<MultipartURLLoader>();
    std::vector<std::string> outcomes;
    Wiretap wire;
};

TEST_F(MultipartURLLoaderTest, TheBodyIsLaidOutByteForByte)
{
    loader->addVariable("v", "1");
    loader->addFile("xy", "f.txt");
    loader->setDataFormat(MultipartURLLoader::DataFormat::Variables);
    load(wire.url());

    const std::string b = loader->getBoundary();
    EXPECT_THAT(b, ::testing::MatchesRegex("[a-y]{32}"));
    // The boundary differs from run to run, so it is replaced by "B" before the body is compared
    // with fixed text.
    EXPECT_EQ(std::regex_replace(wire.body(), std::regex(b), "B"),
              "--B\r\nContent-Disposition: form-data; name=\"v\"\r\n\r\n1\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Filename\"\r\n\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"Filedata\"; filename=\"f.txt\"\r\n"
              "Content-Type: application/octet-stream\r\n\r\nxy\r\n--B--\r\n");
    EXPECT_THAT(wire.message(), HasSubstr("Content-type: multipart/form-data; boundary=" + b + "\r\n"));
    EXPECT_THAT(wire.message(), Not(HasSubstr("Authorization")));
    EXPECT_THAT(outcomes, ElementsAre("200", "complete"));
    EXPECT_EQ(std::get<Fields>(loader->data()), (Fields{{"id", "4 2"}, {"by", "é%"}}));
}

TEST_F(MultipartURLLoaderTest, AnIndependentParserReadsEveryPartInItsFirstPlace)
{
    loader->addVariable("caption", "replaced");
    loader->addVariable("empty");
    // Adding a name again replaces the value but keeps its first place, so "caption" still comes
    // before "empty"; the same holds for the second record.mic below.
    loader->addVariable("caption", "é\nb");
    loader->addFile("replaced", "record.mic");
    loader->addFile("[]", "commands.txt", "attachment");
    loader->addFile(Bytes("\0\xFF\r\n", 4), "record.mic");
    load(wire.url());

    tools::writeFile(scratchPath("message"), wire.message());
    tools::writeFile(scratchPath("list.py"), LIST_PARTS);
    // Needs python3 on the path. A defect found by the parser trips an assertion in the script and
    // makes the exit status nonzero.
    ASSERT_EQ(std::system(("cd '" + scratchPath("") + "' && python3 list.py < message > parts").c_str()), 0);
    EXPECT_EQ(tools::readFile(scratchPath("parts")), R"(caption None b'\xc3\xa9\nb'
empty None b''
Filename None b''
Filedata record.mic b'\x00\xff\r\n'
Filename None b''
attachment commands.txt b'[]'
)");
}

TEST_F(MultipartURLLoaderTest, LongCredentialsStayOnOneHeaderLine)
{
    // Sixty newlines encode to 20 times "CgoK", 80 characters, which is more than the 76 after
    // which the encoder breaks a line; a break here would split the header.
    loader->setUserCredentials(std::string(60, '\n'));
    loader->requestHeaders = {{"X-Extra", "1"}};
    load(wire.url());
    EXPECT_THAT(wire.message(),
                ::testing::ContainsRegex("Authorization: Basic (CgoK){20}\r\nContent-type.*X-Extra: 1"));
}

TEST_F(MultipartURLLoaderTest, AnErrorStatusIsAFailureAndTheSenderStaysUsable)
{
    loader->addVariable("v", "1");
    load(serverUrl("/nowhere"));
    EXPECT_THAT(outcomes, ElementsAre("404", "io"));
    // The refusal comes without any HTTP status, and the same loader goes on to complete an
    // ordinary request.
    load("file:///etc/passwd");
    EXPECT_THAT(outcomes, ElementsAre("security"));
    load(wire.url());
    EXPECT_THAT(outcomes, ElementsAre("200", "complete"));
}

TEST_F(MultipartURLLoaderTest, TheStepwiseModeReportsItsBlocksAndSendsTheSameBytes)
{
    constexpr std::size_t BLOCK = MultipartURLLoader::BLOCK_SIZE;
    std::vector<std::size_t> written;
    loader->dataPrepared.add({this, [&](const auto& event) { written.push_back(event.bytesWritten); }});
    loader->addVariable("v", "1");
    loader->addFile(Bytes(2 * BLOCK + 1, 'a'), "a");
    loader->addFile("", "empty");
    loader->addFile(Bytes(BLOCK, 'b'), "b");

    load(wire.url(), true);
    // The counts run on across files: two full blocks of "a", then the block of "b" on top of the
    // odd byte, 2 * BLOCK + 1 + BLOCK. Neither that byte nor the empty file gets a report of its
    // own, and the last report carries 0.
    EXPECT_THAT(written, ElementsAre(BLOCK, 2 * BLOCK, 3 * BLOCK + 1, 0));
    const Wiretap immediate;
    load(immediate.url());
    // Comparing whole bodies works because one loader keeps its boundary from load to load.
    // EXPECT_TRUE spares the log two bodies of more than three blocks each if they differ.
    EXPECT_TRUE(wire.body() == immediate.body());
}

TEST_F(MultipartURLLoaderTest, MisuseIsRefusedAtOnce)
{
    EXPECT_EQ(errorOf([&] { loader->load(""); }), "You cant load without specifing PATH");
    EXPECT_EQ(errorOf([&] { loader->setUserCredentials(""); }), "No user credentials were provided");
    EXPECT_EQ(errorOf([&] { loader->startLoad(); }), "You can use this method only if loading asynchronous.");

    loader->addFile("x", "x");
    loader->load(wire.url(), true);
    // Drops the preparation that load() has begun, so after the wait nothing is ready and
    // startLoad() refuses until prepareData() has run again.
    loader->clearFiles();
    wait(100);
    EXPECT_EQ(errorOf([&] { loader->startLoad(); }), "You should prepare data before sending when using asynchronous.");
    loader->prepareData();
    loader->startLoad();
    EXPECT_TRUE(until(5000, [this] { return !outcomes.empty(); }));
}

TEST(Base64EncoderTest, EveryCallEndsItsOwnGroup)
{
    Base64Encoder encoder;
    encoder.encode("ab");
    encoder.encode("..c..", 2, 1);
    // An offset past the end adds nothing to the output.
    encoder.encode("abc", 9);
    // Keeps just the low byte of each UTF-16 unit: E9, AC from 20AC, then 3D and 00 from the pair
    // D83D DE00, which gives "6aw9AA==". encodeUTFBytes() below encodes the UTF-8 bytes C3 A9
    // instead.
    encoder.encode("é€😀");
    encoder.encodeUTFBytes("é");
    EXPECT_EQ(encoder.flush(), "YWI="
                               "Yw=="
                               "6aw9AA=="
                               "w6k=");
}

TEST(Base64EncoderTest, TheLineRunsOnAcrossADrainButNotAFlush)
{
    Base64Encoder encoder;
    encoder.encodeBytes(Bytes(54, 0));
    EXPECT_EQ(encoder.drain(), std::string(72, 'A'));
    // The drained 72 characters still count towards the line, so 4 more fill it to 76 and the
    // break falls in the middle of this text. After flush() the count starts at zero again.
    encoder.encode("abcabc");
    EXPECT_EQ(encoder.flush(), "YWJj\nYWJj");
    encoder.encodeBytes(Bytes(57, 0));
    EXPECT_EQ(encoder.toString(), std::string(76, 'A') + "\n");
}

} // namespace
} // namespace lunko::testing
