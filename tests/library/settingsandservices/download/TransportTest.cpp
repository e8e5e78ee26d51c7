/*
 * Runs a file list downloader against a test server and compares what it reports with what is
 * stored and what was requested. Each start sets the two result handlers, which append to one
 * shared list, then downloads into "to/". A finished file gets a ".done" marker beside it, and a
 * file without one is fetched again by a later start. Waiting ends at once if an old result is
 * still in the list, so clear it first.
 */
#include "library/settingsandservices/download/FileListDownloader.h"
#include "settingsandservices/download/ContentTest.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <latch>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

/// The server answers every file with its own name, unless a test says otherwise.
class TransportTest : public ContentTest {
protected:
    TransportTest() { beHonest(); }

    void beHonest()
    {
        server().route("GET", "/files/(.*)",
                       [](auto& request, auto& answer) { answer.set_content(request.matches.str(1), "text/plain"); });
    }

    // The names are part of a regular expression, so "b|d" refuses two files.
    void refuse(const std::string& names)
    {
        server().route("GET", "/files/(" + names + ")", [](auto&, auto& answer) { answer.status = 500; });
    }

    void start(std::vector<std::string> names)
    {
        list->filesListDownloadCompleteEvent().set({this, [this] { results.push_back("complete"); }});
        list->filesListDownloadFailedEvent().setOneTime({this, [this] { results.push_back("failed"); }});
        list->startFilesListDownload(std::move(names), "to/", serverUrl("/files/"), tracker);
    }

    bool ends()
    {
        return until(20000, [this] { return !results.empty(); });
    }
    std::size_t requestCount() { return server().journal().entries().size(); }
    static auto stored() { return tools::findFiles(runtime().storage().nativePath("to"), ""); }

    Ref<IFileListDownloader> list = injector.get<IFileListDownloader>();
    Ref<CountingTracker> tracker = make<CountingTracker>();
    std::vector<std::string> results;
};

TEST_F(TransportTest, TenFilesTravelAtOnceAndNoMore)
{
    // None of the first ten is answered until all ten have been asked for.
    const auto allAsked = std::make_shared<std::latch>(10);
    server().route("GET", "/files/[0-9]", [allAsked](auto&, auto& answer) {
        allAsked->arrive_and_wait();
        answer.set_content("early", "text/plain");
    });
    std::vector<std::string> names;
    names.reserve(25);
    for (int i = 0; i < 25; ++i)
        names.push_back(std::to_string(i));

    // The first ten files exist as soon as the start returns, still without markers. At the end
    // there are 50: 25 files and their 25 markers.
    start(names);
    EXPECT_EQ(stored().size(), 10u);
    ASSERT_TRUE(ends());
    EXPECT_THAT(results, ElementsAre("complete"));
    EXPECT_EQ(stored().size(), 50u);
    EXPECT_EQ(tracker->count, 25);
}

TEST_F(TransportTest, AFileIsFetchedOnceUnderItsExactName)
{
    const std::string awkward = "a b?#%41é.mp3";
    start({awkward, "x", awkward});
    ASSERT_TRUE(ends());
    EXPECT_EQ(runtime().storage().read("to/" + awkward), awkward);

    // Both files have markers by now and the last list is empty, so these starts report completion
    // before they return and request nothing.
    start({"x", awkward});
    start({});
    EXPECT_THAT(results, ElementsAre("complete", "complete", "complete"));
    EXPECT_EQ(requestCount(), 2u);
    EXPECT_EQ(tracker->count, 2);
}

TEST_F(TransportTest, AFailureComesOnceAfterThreePausesAndSparesTheOtherFiles)
{
    refuse("b|d");
    const Milliseconds begin = now();
    start({"a", "b", "c", "d"});
    ASSERT_TRUE(ends());
    EXPECT_NEAR(now() - begin, 9000, 150);
    // The files a and c take one request each, b and d four each, which makes 10. The wait would
    // expose a second report or a further try.
    wait(10000);
    EXPECT_THAT(results, ElementsAre("failed"));
    EXPECT_EQ(requestCount(), 10u);
    EXPECT_THAT(stored(), UnorderedElementsAre("a", "a.done", "b", "c", "c.done", "d"));

    beHonest();
    results.clear();
    // Only b and d lack markers, so just two requests are added to the 10.
    start({"a", "b", "c", "d"});
    ASSERT_TRUE(ends());
    EXPECT_THAT(results, ElementsAre("complete"));
    EXPECT_EQ(requestCount(), 12u);
}

TEST_F(TransportTest, ARetryRewritesTheFileFromItsStart)
{
    server().route("GET", "/files/a", [](auto&, auto& answer) {
        // The answer promises 200,000 bytes but breaks off after 150,000. Nothing of this longer
        // first try may remain behind the final single letter.
        answer.set_content_provider(200'000, "text/plain", [](auto, auto, httplib::DataSink& sink) {
            sink.write(std::string(150'000, '#').data(), 150'000);
            return false;
        });
    });
    start({"a"});
    ASSERT_TRUE(until(1000, "Download try number: 2"));
    EXPECT_THAT(stored(), ElementsAre("a"));

    beHonest();
    ASSERT_TRUE(ends());
    EXPECT_EQ(runtime().storage().read("to/a"), "a");
}

TEST_F(TransportTest, ANewStartAndDestructionCancelWhatIsUnderWay)
{
    start({"a"});
    // This start drops the first download before it finishes: a stays without a marker, and only b
    // is counted and reported.
    start({"b"});
    ASSERT_TRUE(ends());
    start({"c"});
    list->destroy();
    wait(20000);
    EXPECT_THAT(results, ElementsAre("complete"));
    EXPECT_THAT(stored(), UnorderedElementsAre("a", "b", "b.done", "c"));
    EXPECT_EQ(tracker->count, 1);
}

TEST_F(TransportTest, AFileThatCannotBeStoredFailsWithoutAMarker)
{
    const std::filesystem::path folder = runtime().storage().nativePath("to");
    std::filesystem::create_directories(folder / "taken");
    // Writes to this Linux device fail for lack of space, while "taken" is a folder where a file
    // should go.
    std::filesystem::create_symlink("/dev/full", folder / "full");
    // The name fits the usual limit of 255 bytes, but its marker's name would have 258.
    const std::string noRoomForMarker(253, 'n');

    for (const std::string& name : {std::string("full"), std::string("taken"), noRoomForMarker}) {
        results.clear();
        start({name});
        EXPECT_THAT(results, IsEmpty());
        ASSERT_TRUE(ends());
        EXPECT_THAT(results, ElementsAre("failed")) << name;
    }
    EXPECT_THAT(tools::findFiles(folder, ".done"), IsEmpty());
    EXPECT_EQ(tracker->count, 0);
}

TEST_F(TransportTest, AResultOfTheBackgroundWaitsThroughASecondDeactivation)
{
    start({"a"});
    host().setActive(false);
    host().loseContext();
    wait(1000);
    // Becoming active again is not enough: the result is held until the context is restored, and
    // the file is not requested twice.
    for (const bool isActive : {true, false, true})
        host().setActive(isActive);
    wait(1000);
    EXPECT_THAT(results, IsEmpty());

    host().restoreContext();
    ASSERT_TRUE(ends());
    EXPECT_THAT(results, ElementsAre("complete"));
    EXPECT_EQ(requestCount(), 1u);
}

} // namespace
} // namespace lunko::testing
