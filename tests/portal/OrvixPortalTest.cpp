/*
 * Sends the portal client's requests to a local test server and checks both sides of the exchange.
 * asks() covers good answers: it runs a request to its end through outcomeOf(), then compares the
 * server's journal with the expected method, path and keys. For odd answers searchAnswered()
 * replaces the server's reply first. Events of all requests gather in outcomes, which outcomeOf()
 * clears before it listens.
 */
#include "portal/OrvixPortal.h"

#include "support/RuntimeTest.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

#include <cmath>

namespace lunko::testing {
namespace {

using namespace portal;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class OrvixPortalTest : public RuntimeTest {
protected:
    OrvixPortalTest() : RuntimeTest({.isOnline = true})
    {
        // These two values must be the same as the identity that asks() adds to the expected keys.
        api->setAppKey("kx");
        api->setDeviceId("9375");
    }

    void listenTo(const OrvixPortal::Request& request)
    {
        // One record serves for success and for failure, so the type of the event tells them
        // apart.
        const IOrvixPortalLoader::Listener record{this, [this](const auto& event) { outcomes.push_back(event); }};
        request->addResponseListener(record, record);
    }

    /// The one event in which the request ends.
    OrvixPortalLoaderEvent outcomeOf(const OrvixPortal::Request& request)
    {
        outcomes.clear();
        listenTo(request);
        EXPECT_TRUE(until(1000, [this] { return !outcomes.empty(); }));
        // Aborting a request that has ended must do nothing. The short wait gives a second event
        // the time to appear, so that the count below can catch it.
        request->abort();
        wait(100);
        EXPECT_THAT(outcomes, SizeIs(1));
        return outcomes.at(0);
    }

    /// Checks what the server was asked, beside the identity, and gives its good answer.
    template <class Answer = Response>
    Answer asks(const OrvixPortal::Request& request, const std::string& methodAndPath, json keys = json::object())
    {
        SCOPED_TRACE(methodAndPath);
        const OrvixPortalLoaderEvent outcome = outcomeOf(request);
        EXPECT_EQ(outcome.type, "SUCCEEDED");
        // The newest entry has to belong to this request, so no other may be under way when asks()
        // is called.
        const json entry = server().journal().entries().back();
        EXPECT_EQ(entry.value("method", "") + ' ' + entry.value("path", ""), methodAndPath);
        keys.update({{"app_key", "kx"}, {"udid", "9375"}});
        // The comparison is exact: a key too many fails like a missing one, so the tests also
        // prove what is left out. Keys travel in the form for POST, and in the query for GET and
        // DELETE.
        EXPECT_EQ(entry[entry["method"] == "POST" ? "fields" : "query"], keys);
        // Casting to a reference throws std::bad_cast if the answer is of another type.
        return dynamic_cast<const Answer&>(*outcome.response);
    }

    OrvixPortalLoaderEvent searchAnswered(const std::string& body, int status = 200)
    {
        // The handler copies body and status, since it must not depend on this call's arguments. A
        // later call takes the place of an earlier one, on which the loop over bad answers relies.
        server().route("GET", "/api/.*", [=](auto&, auto& response) {
            response.status = status;
            response.set_content(body, "application/json");
        });
        return outcomeOf(api->getVideoList({}));
    }

    std::optional<std::vector<VideoMetadata>> listIn(const std::string& body)
    {
        return dynamic_cast<const VideoListResponse&>(*searchAnswered(body).response).list;
    }

    Ref<OrvixPortal> api = make<OrvixPortal>();
    std::vector<OrvixPortalLoaderEvent> outcomes;
};

// The ampersand in the title would split the form if it were not escaped. Numbers are expected as
// short decimal text: 7 as "7", 12.5 as "12.5".
const ContentMetadata SONG{.categoryId = 7,
                           .title = "Tom & Mia",
                           .gender = 2,
                           .langCode = "de",
                           .ageMin = 3,
                           .ageMax = 5,
                           .lengthSeconds = 12.5};
const json SONG_KEYS{{"category_id", "7"}, {"title", "Tom & Mia"}, {"gender", "2"},           {"lang_code", "de"},
                     {"age_min", "3"},     {"age_max", "5"},       {"length_seconds", "12.5"}};
// "FR" has no counterpart in STATS_KEYS, so the exact comparison also checks that it is not sent.
const ContentStats STATS{1, "fr", "FR", 4, 80, 2, 3, 5, 6, 7};
const json STATS_KEYS{{"gender", "1"},
                      {"lang_code", "fr"},
                      {"age", "4"},
                      {"watch_percent", "80"},
                      {"bookmarked", "2"},
                      {"reported_lang", "3"},
                      {"reported_missing", "5"},
                      {"reported_inappropriate", "6"},
                      {"reported_malformed", "7"}};
// The length is given because the text begins with a zero byte, at which a plain literal would
// end. As hexadecimal digits, the form in which it is uploaded, it reads 00ff263d.
const Bytes CONTENT("\0\xFF&=", 4);

TEST_F(OrvixPortalTest, AVideoIsAddedUploadedFoundDownloadedAndReportedOn)
{
    const double id = asks<IdResponse>(api->addVideoMetadata({SONG}), "POST /api/1/content/video/add", SONG_KEYS).id;
    // Ids are doubles, and std::to_string() would write 12 as 12.000000, so the id is rounded to
    // an integer for the path.
    const std::string tail = "/video/" + std::to_string(std::lround(id));
    asks(api->uploadVideoBinary(id, CONTENT), "POST /api/1/upload" + tail, {{"binary", "00ff263d"}});
    EXPECT_EQ(asks<BinaryResponse>(api->downloadVideoBinary(id), "GET /api/1/content" + tail).data, CONTENT);
    asks(api->addVideoStats({STATS, id}), "POST /api/1/content" + tail + "/stats", STATS_KEYS);

    // Category 0 and the empty title are missing from the expected keys: as filters they mean no
    // restriction and are not sent. The age of 4 finds the song, whose range is 3 to 5.
    const VideoMetadata filter{{.categoryId = 0, .title = "", .langCode = "de", .status = 1}, UNSET, 4};
    const auto found = asks<VideoListResponse>(
        api->getVideoList(filter, 0, 5, false), "GET /api/1/content/video/search",
        {{"lang_code", "de"}, {"age", "4"}, {"status", "1"}, {"page", "0"}, {"bulk_size", "5"}});
    ASSERT_THAT(found.list.value(), SizeIs(1));
    const VideoMetadata& video = found.list->front();
    EXPECT_THAT(
        (std::array{video.videoId, video.categoryId, video.gender, video.ageMin, video.ageMax, video.lengthSeconds}),
        ElementsAre(id, 7, 2, 3, 5, 12.5));
    EXPECT_EQ(video.title, SONG.title);

    const auto categories =
        asks<VideoCategoriesListResponse>(api->getVideoCategories(), "GET /api/1/content/category/video");
    EXPECT_EQ(categories.list.value().at(0).name, "doctor");
    EXPECT_EQ(categories.list->at(0).categoryId, 50);
}

TEST_F(OrvixPortalTest, SoIsAudio)
{
    const double id = asks<IdResponse>(api->addAudioMetadata({SONG}), "POST /api/1/content/audio/add", SONG_KEYS).id;
    const std::string tail = "/audio/" + std::to_string(std::lround(id));
    asks(api->uploadAudioBinary(id, CONTENT), "POST /api/1/upload" + tail, {{"binary", "00ff263d"}});
    EXPECT_EQ(asks<BinaryResponse>(api->downloadAudioBinary(id), "GET /api/1/content" + tail).data, CONTENT);
    asks(api->addAudioStats({STATS, id}), "POST /api/1/content" + tail + "/stats", STATS_KEYS);
    asks<AudioCategoriesListResponse>(api->getAudioCategories(), "GET /api/1/content/category/audio");

    // Shows the defaults: page 0, 100 results and algo 1, which the video search above turned off
    // with false. A lower age limit of 4 is sent as the age.
    const auto found = asks<AudioListResponse>(api->getAudioList({{.ageMin = 4}}), "GET /api/1/content/audio/search",
                                               {{"age", "4"}, {"page", "0"}, {"bulk_size", "100"}, {"algo", "1"}});
    EXPECT_EQ(found.list.value().at(0).audioId, id);
}

TEST_F(OrvixPortalTest, APlayerComesAndGoesAndARefusalTellsWhy)
{
    asks(api->addUpdateInstallation("a@b.org", "it", ""), "POST /api/1/cust/install",
         {{"email", "a@b.org"}, {"lang_code", "it"}});
    // The title goes out empty although it was not set, whereas the installation's empty last
    // argument above is left out.
    const double id = asks<IdResponse>(api->addPlayer({.age = 4, .nickname = "Mia"}), "POST /api/1/cust/player/",
                                       {{"age", "4"}, {"nickname", "Mia"}, {"title", ""}})
                          .id;
    const std::string path = " /api/1/cust/player/" + std::to_string(std::lround(id));
    asks(api->updatePlayer({.playerId = id, .gender = 1, .title = "Dr"}), "POST" + path,
         {{"gender", "1"}, {"title", "Dr"}});
    asks(api->deletePlayer({.playerId = id}), "DELETE" + path);

    // The second deletion is refused by the server. Its 404 is a FAILED with the server's own
    // message, unlike the 500 in a later test, which is an IO_ERROR.
    const OrvixPortalLoaderEvent again = outcomeOf(api->deletePlayer({.playerId = id}));
    EXPECT_EQ(again.type, "FAILED");
    EXPECT_EQ(again.response->errorCode, 404);
    EXPECT_EQ(again.response->message, "no such player");
}

TEST_F(OrvixPortalTest, ResultsKeepTheirOrderAndWhatTheyLackIsUnset)
{
    // Without results the list itself is unset, which differs from a list that is there but empty.
    EXPECT_FALSE(listIn(R"({"status": "OK"})"));
    EXPECT_THAT(listIn(R"({"status": "OK", "results": []})").value(), IsEmpty());

    const auto list =
        listIn(R"({"status": "OK", "results": [{"id": "12", "status": 3, "url": "u"}, {"status": 0}, {"gender": 2}]})");
    ASSERT_THAT(list.value(), SizeIs(3));
    // Only the first status is taken as it is: both the 0 and the missing one become 1. The id
    // arrives as text and is read as a number.
    EXPECT_THAT((std::array{list->at(0).status, list->at(1).status, list->at(2).status}), ElementsAre(3, 1, 1));
    EXPECT_EQ(list->at(0).videoId, 12);
    EXPECT_EQ(list->at(0).url, "u");
    EXPECT_FALSE(list->at(1).url);
    EXPECT_TRUE(std::isnan(list->at(2).gender));
}

TEST_F(OrvixPortalTest, EveryOtherAnswerIsOneFailure)
{
    // The first body nests 100,000 arrays, which must end in a failure and not in an exhausted
    // stack. "ok" shows that the status is compared by case, and the last two that one bad result
    // spoils the whole list.
    for (const std::string& body : {std::string(100'000, '['),
                                    {},
                                    {"<html>"},
                                    {"null"},
                                    {"[]"},
                                    {"{}"},
                                    {R"({"status": "ok"})"},
                                    {R"({"status": "OK", "results": [)"},
                                    {R"({"status": "OK", "results": 5})"},
                                    {R"({"status": "OK", "results": [null]})"},
                                    {R"({"status": "OK", "results": [{"url": []}]})"}})
        EXPECT_EQ(searchAnswered(body).type, "FAILED") << body.substr(0, 60);
    EXPECT_EQ(searchAnswered("{}", 500).type, "IO_ERROR");

    server().route("GET", "/api/.*", [](auto&, auto& response) {
        // Three hexadecimal digits make no whole number of bytes.
        response.set_content(R"({"status": "OK", "binary": "00f"})", "application/json");
    });
    EXPECT_EQ(outcomeOf(api->downloadAudioBinary(1)).type, "FAILED");
}

TEST_F(OrvixPortalTest, AnAbortedRequestIsSilentAndLeavesOthersAlone)
{
    const OrvixPortal::Request aborted = api->getVideoList({});
    // Both requests report into outcomes, so a late event from the aborted one would upset the
    // count of one in outcomeOf().
    listenTo(aborted);
    const OrvixPortal::Request other = api->getVideoCategories();
    aborted->abort();
    EXPECT_EQ(outcomeOf(other).response->command, "/api/1/content/category/video");
}

} // namespace
} // namespace lunko::testing
