/*
 * Takes a recorded story through the sharing screens: the sum that keeps children out, the login,
 * the caption box and the upload to the test server. The helpers follow that order, and each waits
 * for its screen's animation before the next one acts. The server's journal then tells what
 * arrived, to be compared with the files read right after recording. The account's answer, the
 * server's route and the files on disk are changed to make single steps fail.
 */
#include "createmode/CreateJourney.h"
#include "host/common/extensions/SocialNetworkStandIn.h"
#include "library/modules/createmode/CreateSwitcherViewController.h"
#include "library/toy/IToyManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/inject/Injector.h"
#include "runtime/storage/Storage.h"
#include "tools/server/Server.h"

#include <regex>

namespace lunko::testing {

namespace {

using host::TestAccount;
using nlohmann::json;
using Answer = TestAccount::Answer;

constexpr const char* GATE = "parental_control";
constexpr const char* LOGIN = "facebook_login";
constexpr const char* POST = "facebook_post_create";
constexpr const char* UPLOAD_PATH = "/child-content/api/upload";

class ShareStoryTest : public CreateJourney {
protected:
    /// Records a story and waits for the select menu.
    void recordStory()
    {
        launchToRecordScreen();
        recordShortStory();
        // Kept from before the sharing starts, so that the upload can be compared with what the
        // recording wrote.
        _voice = runtime().storage().read(VOICE_FILE);
        _commands = runtime().storage().read(COMMANDS_FILE);
    }

    /// No control of the select menu leads to sharing, so its record button does, for once.
    void enterSharing()
    {
        auto& mode = currentMode<CreateSwitcherViewController>();
        require(
            ::testing::AssertionResult(mode.currentState() == CreateSwitcherViewController::STATE_SELECT_MENU_ACTIVE)
            << mode.currentState());
        auto& choice = mode.createModeControllers()->createSelectMenuViewController()->controllerDeactivatedEvent();
        // The original handler is moved out and shared with the new one, which must own it after
        // this method returns. The tap on the record button then runs the new handler, which
        // ignores the choice it is given and passes on the sharing state, so the mode switches as
        // if sharing had been chosen.
        auto next = std::make_shared<SingleEvent<const std::string&>>(std::move(choice));
        // NOLINTNEXTLINE(bugprone-use-after-move): set() gives the emptied event a whole new handler.
        choice.set({this, [next](const std::string&) {
                        next->invoke(std::string(CreateSelectMenuConstants::STATE_FACEBOOK_SELECTED));
                    }});
        tap("replay_bt");
        require(untilSeen(5000, GATE, "idle"));
    }

    /// The result of the sum on show.
    static int expectedAnswer()
    {
        // The whole text must be a sum of single digits: "7+5-3" gives 9, while "12+3-4" is passed
        // over.
        const std::regex sum(R"((\d)\+(\d)-(\d))");
        for (const std::string& text : scene::texts())
            if (std::smatch parts; std::regex_match(text, parts, sum))
                return std::stoi(parts[1]) + std::stoi(parts[2]) - std::stoi(parts[3]);
        throw std::runtime_error("no sum is on show");
    }

    void answerGate(const std::string& answer)
    {
        type(std::string(GATE) + "/result", answer);
        tap(std::string(GATE) + "/finish_bt");
    }

    void passGate() { answerGate(std::to_string(expectedAnswer())); }

    void awaitLogin() { require(untilSeen(5000, LOGIN, "enter")); }

    void logIn()
    {
        // The same button is used twice: the first tap brings up the request for permission, and
        // the second agrees to it. Without the wait between them, the second tap could come before
        // the request is shown.
        tapWithin(3000, std::string(LOGIN) + "/accept_bt");
        require(until(3000, [] { return showsText("Allow LunkoTown to post your stories."); }));
        tap(std::string(LOGIN) + "/accept_bt");
        require(untilSeen(3000, LOGIN, "connected_to_facebook"));
    }

    void awaitPostBox() { require(untilSeen(8000, POST, "post_idle")); }

    /// Into the caption input, which lies on no bone.
    void writeCaption(std::string_view caption)
    {
        touch({556.9 + 450, 473.85 + 170});
        runtime().stage().typeText(caption);
        settle();
    }

    void accept() { tap(std::string(POST) + "/accept_bt"); }

    std::vector<json> uploads()
    {
        // The entries keep the journal's order and include uploads that the server answered with
        // an error, so a retry is the second entry.
        std::vector<json> found;
        for (const json& entry : server().journal().entries())
            if (entry["path"] == UPLOAD_PATH)
                found.push_back(entry);
        return found;
    }

    bool isBoardButtonFree() { return injector().get<IToyManager>()->isBoardButtonInputEnabled(); }

    std::string _voice;
    std::string _commands;
};

TEST_F(ShareStoryTest, AGrownUpSharesTheStoryAndBothFilesArriveAsTheyAre)
{
    recordStory();
    // A guard against comparing empty files later: one second of voice is about 44100 samples of
    // four bytes, or 176400 bytes.
    ASSERT_GT(_voice.size(), 100'000);
    enterSharing();
    shot("share_gate");
    // Each wrong answer draws a new sum.
    for (const auto wrongFor :
         {+[](int right) { return "0" + std::to_string(right); }, +[](int right) { return std::to_string(right + 1); },
          +[](int) { return std::string(); }}) {
        // For a sum of 9 the answers are "09", "10" and nothing. The first is refused although its
        // value is right.
        answerGate(wrongFor(expectedAnswer()));
        EXPECT_TRUE(scene::armature("gate_finish", "lock"));
        EXPECT_TRUE(untilSeen(2000, GATE, "idle"));
    }
    passGate();

    awaitLogin();
    wait(1000);
    shot("share_login");
    logIn();
    awaitPostBox();
    touch({1024, 905});
    EXPECT_THAT(events(EventKind::Url), ::testing::ElementsAre(::testing::HasSubstr("/legal/terms")));
    writeCaption("Our story\nby the chef");
    shot("share_post");
    // The place is measured before the tap, because the button may be gone afterwards. The second
    // touch there must not send the story again, which the count of one upload confirms.
    const Point acceptButton = scene::bone(std::string(POST) + "/accept_bt").value().bounds.center();
    accept();
    touch(acceptButton);
    // The board's button is locked while the upload runs and has to be released on success,
    // failure and cancelling alike.
    EXPECT_FALSE(isBoardButtonFree());
    ASSERT_TRUE(untilSeen(10000, POST, "uploading_video_success"));
    EXPECT_TRUE(showsText("Your story has been shared!"));
    EXPECT_FALSE(scene::bone(std::string(POST) + "/x_bt"));
    wait(600);
    shot("share_success");
    EXPECT_TRUE(isBoardButtonFree());
    awaitSelectMenu();

    const std::vector<json> sent = uploads();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["fields"]["caption"], "Our story\nby the chef");
    EXPECT_EQ(sent[0]["fields"]["lunkoSetName"], "kx");
    EXPECT_EQ(sent[0]["fields"]["fbId"], TestAccount::current().id);
    // These are the files of the latest request, with the voice first and the commands second.
    const std::vector<std::string> files = server().journal().fileContents().back();
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(sent[0]["files"][0]["name"], "record.mic");
    // Compared as a plain truth value, so that a failure prints the two sizes and not the bytes of
    // the voice.
    EXPECT_TRUE(files[0] == _voice) << files[0].size() << " bytes for " << _voice.size();
    EXPECT_EQ(files[1], _commands);
    EXPECT_EQ(events().count("FacebookDeactivated"), 0);

    // The second time, the login is remembered.
    enterSharing();
    passGate();
    awaitPostBox();
    EXPECT_FALSE(scene::armature(LOGIN));
}

TEST_F(ShareStoryTest, ARefusedLoginCanBeTriedAgainAtEveryEntry)
{
    restart({.size = {1024, 768}, .isOnline = true});
    TestAccount::current().login = Answer::Refuse;
    recordStory();
    // Two entries with two refusals each: the login must return to its idle state after a refusal
    // and start afresh when sharing is entered again.
    for (int entry = 0; entry < 2; ++entry) {
        enterSharing();
        if (entry == 0)
            shot("share_gate_4x3");
        passGate();
        awaitLogin();
        for (int attempt = 0; attempt < 2; ++attempt) {
            tapWithin(3000, std::string(LOGIN) + "/accept_bt");
            ASSERT_TRUE(untilSeen(3000, LOGIN, "not_connected_to_facebook")) << entry << attempt;
            EXPECT_TRUE(showsText("The connection failed. Please try again"));
            if (entry + attempt == 0) {
                wait(500);
                shot("share_login_failed_4x3");
            }
            ASSERT_TRUE(untilSeen(5000, LOGIN, "idle"));
            EXPECT_TRUE(showsText("Log in to share your stories.")) << entry << attempt;
        }
        tapWithin(3000, std::string(LOGIN) + "/x_bt");
        awaitSelectMenu();
    }

    TestAccount::current().login = Answer::Accept;
    enterSharing();
    passGate();
    awaitLogin();
    wait(1000);
    shot("share_login_4x3");
    logIn();
    awaitPostBox();
    shot("share_post_4x3");
    EXPECT_TRUE(uploads().empty());
}

TEST_F(ShareStoryTest, AFailedUploadCanBeRetriedAndTheBoardButtonIsFreeAgain)
{
    recordStory();
    // The route stays in force until resetRoutes(), so the first upload gets the 503 and the retry
    // reaches the usual answer.
    server().route("POST", UPLOAD_PATH, [](auto&, auto& response) { response.status = 503; });
    enterSharing();
    passGate();
    awaitLogin();
    logIn();
    awaitPostBox();
    writeCaption("first try");
    accept();
    ASSERT_TRUE(untilSeen(10000, POST, "retry_uploading_video"));
    EXPECT_TRUE(showsText("The connection failed.\nPlease try again\nor touch the cross to leave."));
    EXPECT_TRUE(isBoardButtonFree());
    shot("share_error");

    server().resetRoutes();
    const Point retryButton = scene::bone(std::string(POST) + "/retry_bt").value().bounds.center();
    tap(std::string(POST) + "/retry_bt");
    awaitPostBox();
    // A second touch where the retry button was must not disturb the caption box that has replaced
    // it.
    touch(retryButton);
    wait(500);
    EXPECT_TRUE(scene::armature(POST, "post_idle"));
    EXPECT_FALSE(showsText("The connection failed."));
    writeCaption("second try");
    accept();
    ASSERT_TRUE(untilSeen(10000, POST, "uploading_video_success"));
    awaitSelectMenu();
    EXPECT_TRUE(isBoardButtonFree());

    const std::vector<json> sent = uploads();
    ASSERT_EQ(sent.size(), 2);
    // The new caption is sent, not the one from the failed attempt, and the voice goes out in full
    // again.
    EXPECT_EQ(sent[1]["fields"]["caption"], "second try");
    EXPECT_EQ(server().journal().fileContents().back().at(0), _voice);
}

TEST_F(ShareStoryTest, CancellingLeavesAtOnceWithNothingLeftRunning)
{
    recordStory();
    enterSharing();
    // Touching the bar closes the gate without an answer.
    tap(std::string(GATE) + "/bar");
    awaitSelectMenu();

    // A right answer while the gate closes still passes it.
    enterSharing();
    tap(std::string(GATE) + "/bar");
    passGate();
    awaitLogin();
    tapWithin(3000, std::string(LOGIN) + "/x_bt");
    awaitSelectMenu();

    // Cancelled while the story is under way: no result shows, and the board's button works again.
    enterSharing();
    passGate();
    awaitLogin();
    logIn();
    awaitPostBox();
    accept();
    tap(std::string(POST) + "/x_bt");
    EXPECT_TRUE(isBoardButtonFree());
    awaitSelectMenu();
    // Leaves time for a late answer from the upload, which must not bring the post screen back.
    wait(3000);
    EXPECT_FALSE(scene::armature(POST));
    EXPECT_EQ(events().count("Failed to read the story"), 0);
}

TEST_F(ShareStoryTest, WithoutARecordingTheSharingEndsAfterTheLogin)
{
    recordStory();
    // Only the voice is removed and the commands stay, so one missing file is enough to end the
    // sharing. The files are read after the login, which is why the gate and the login still go as
    // usual.
    runtime().storage().removeFile(VOICE_FILE);
    enterSharing();
    passGate();
    awaitLogin();
    logIn();
    awaitSelectMenu();
    EXPECT_EQ(events().count("Failed to read the story to share"), 1);
    EXPECT_FALSE(scene::armature(POST));
    EXPECT_TRUE(uploads().empty());
}

} // namespace

} // namespace lunko::testing
