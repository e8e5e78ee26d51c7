/*
 * Takes the parent's form from its first check to the posts that the server receives. The tests
 * fill in and accept the form, then compare the posted fields, the stored settings and the screen
 * that follows. Two flags of progress are kept apart here: the flow may move on to the next screen
 * while the profile still counts as not passed, and then the form returns at a later launch with
 * its values. Other tests cover wrong input, a failing server, skipping, and the links in both
 * reading directions.
 */
#include "onboarding/FirstRun.h"

namespace lunko::testing {
namespace {

using nlohmann::json;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

using ConsumerProfile = FirstRun;

bool isShown(std::string_view boneName)
{
    return scene::bone(boneName).has_value();
}

TEST_F(ConsumerProfile, IsPostedOnceAndTheBoardFollowsWhenItIsNew)
{
    install();
    settings()->setIsConsumerProfilePassed(false);
    launchToForm();
    fillForm();
    tap("girl");
    tap("checkbox");
    tap("accept_bt");
    // The second tap must not send the form again: the posts below hold the full profile once.
    tap("accept_bt");
    ASSERT_TRUE(until(60000, "130_please_press_button"));

    // The short message that reports just the board. It reads the serial number now, so it keeps
    // that number when the setting is changed further down.
    json board = {{"action", "updateRecipientNoMsg"},
                  {"errorPage", "/automated/action.jsp"},
                  {"self", "true"},
                  {"gid", "500000001"},
                  {"pemail", "zoe@example.org"},
                  {"namedattr_LunkoBoardID", settings()->boardSerialNumber().value()}};
    json full = board;
    // Six of these entries are added to the copy, while the board's number is replaced by "1". The
    // real number follows in the second post.
    full.update({{"namedattr_LunkoBoardID", "1"},
                 {"namedattr_LunkoAppVersion", "kx"},
                 {"namedattr_LunkoOptIn", "true"},
                 {"namedattr_ChildName", "Mia"},
                 {"namedattr_child1_Dob", "1.07.2022"},
                 {"user_firstname", "Zoé & Co"},
                 {"namedattr_Gender_Child", "Female"}});
    EXPECT_THAT(posts(), ElementsAre(full, board));
    EXPECT_TRUE(settings()->isConsumerProfilePassed());

    // With another number stored, the connected board counts as new at the next launch. It is
    // reported again under its own number, so the third post equals the second, and the profile
    // itself is not repeated.
    settings()->setBoardSerialNumber("another");
    launchToMainMenu();
    EXPECT_THAT(posts(), ElementsAre(full, board, board));
}

TEST_F(ConsumerProfile, MarksEachInputThatFailsAndSendsNothing)
{
    launchToForm();
    EXPECT_FALSE(isShown("red_line_*"));
    EXPECT_FALSE(showsText("invalid"));
    tap("accept_bt");
    // Five lines but four warnings, because year and month share the one about the date of birth.
    EXPECT_EQ(scene::bones("red_line_*").size(), 5);
    EXPECT_THAT(scene::texts(), IsSupersetOf({"invalid email", "invalid parent name", "invalid child first name",
                                              "invalid date of birth"}));

    // The parent's name stays empty, so that the form stays. The year is 2026.
    fillForm();
    type("parent_name_field", "");
    // Most failing addresses break one thing each: a single character after the @, an ending of
    // one letter, a digit in the ending, a space, no name, an accented letter. The years mark both
    // borders: 1899 and 2027 fail, 1900 and 2026 pass.
    const struct {
        const char* field;
        const char* redLine;
        const char* warning;
        std::vector<const char*> failing;
        std::vector<const char*> passing;
    } inputs[] = {
        {"year_field", "red_line_year", "invalid date of birth", {"1899", "2027", "year"}, {"1900", "2026", "20225"}},
        {"month_field", "red_line_month", "invalid date of birth", {"13", ""}, {"0", "00", "12", "123"}},
        {"email_field",
         "red_line_email_field",
         "invalid email",
         {"a@b.org", "a@bc.o", "a@bc.or1", "a b@cd.org", "@bc.org", "é@bc.org"},
         {"A.b-c@DE.ORG", "a@bc..org"}},
        {"child_first_name_field", "red_line_child_first_name", "invalid child first name", {""}, {" "}},
    };
    for (const auto& input : inputs) {
        // Failing texts come first, so each field is left with a valid one. Otherwise its red line
        // would spoil the counts for the next input, and a wrong year would keep up the warning
        // that the month shares.
        for (const bool fails : {true, false}) {
            for (const char* text : fails ? input.failing : input.passing) {
                SCOPED_TRACE(text);
                type(input.field, text);
                tap("accept_bt");
                EXPECT_EQ(isShown(input.redLine), fails);
                EXPECT_EQ(showsText(input.warning), fails);
                // The empty parent's name always adds one line, so a failing input makes two and a
                // passing one leaves one.
                EXPECT_EQ(scene::bones("red_line_*").size(), fails ? 2 : 1);
            }
        }
    }
    // Gives a post that was sent by mistake the time to arrive before the list is checked.
    wait(1000);
    EXPECT_THAT(posts(), IsEmpty());
    EXPECT_FALSE(settings()->consumerProfile());
}

class FailedProfilePost : public FirstRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedProfilePost, LosesNothing)
{
    const bool isSilent = GetParam() == std::string_view("silent");
    // The refusing server answers 503 at once. The silent one holds its answer back, so the app
    // has to give up by itself, for which the test allows 35 seconds.
    server().route("POST", POST_PATH, [&server = server(), isSilent](auto&, auto& response) {
        if (isSilent)
            server.holdUntilStopped();
        response.status = 503;
    });
    launchToForm();
    fillForm();
    tap("girl");
    tap("checkbox");
    tap("accept_bt");
    ASSERT_TRUE(untilSeen(35000, "notification_massage"));
    EXPECT_TRUE(showsText("Internet connection problem"));
    wait(1000);
    tap("x_button");
    // Closing the notice lets the flow go on, but the profile is not marked as passed, and so the
    // form can be reached again below.
    EXPECT_EQ(currentScreen(), "Board Validation");
    EXPECT_FALSE(settings()->isConsumerProfilePassed());

    // The server answers normally from here on. The form is accepted as it comes back, without
    // being filled in again, so the second post can match the first only if every value was kept.
    server().resetRoutes();
    launchToForm();
    EXPECT_THAT(scene::texts(), IsSupersetOf({"Zoé & Co", "zoe@example.org", "Mia", "07", "2022"}));
    // The girl was chosen, so the boy is the one shown as disabled.
    EXPECT_EQ(animationOf("boy"), "disable");
    EXPECT_TRUE(isShown("checkbox/tick"));
    tap("accept_bt");
    ASSERT_TRUE(until(A_WHILE, "Board Validation"));
    EXPECT_TRUE(settings()->isConsumerProfilePassed());
    ASSERT_EQ(posts().size(), 2);
    EXPECT_EQ(posts()[1], posts()[0]);
}

INSTANTIATE_TEST_SUITE_P(Server, FailedProfilePost, ::testing::Values("refusing", "silent"),
                         [](const auto& info) { return info.param; });

TEST_F(ConsumerProfile, CanBeSkippedOnIosAloneAndALateAnswerDoesNotMoveTheFlowAgain)
{
    launchToForm();
    EXPECT_FALSE(isShown("x_bt"));

    restart({.kind = DeviceKind::Ios, .isOnline = true});
    launchToForm();
    fillForm();
    tap("accept_bt");
    // The skip overtakes the answer to the post. The late answer then marks the profile as passed,
    // but must not open the next screen a second time.
    tap("x_bt");
    EXPECT_EQ(currentScreen(), "Board Validation");
    EXPECT_FALSE(settings()->isConsumerProfilePassed());

    ASSERT_TRUE(until(A_WHILE, [] { return settings()->isConsumerProfilePassed(); }));
    EXPECT_THAT(events(EventKind::Screen), Contains("Board Validation").Times(1));
}

TEST_F(ConsumerProfile, LinksToPagesThatTheSiteHas)
{
    launchToForm();
    tap("privacy_policy_link");
    expectToHaveOpened("/site/privacypolicy.html");
    tap("terms_and_condition_link");
    expectToHaveOpened("/site/termsofuse.html");
}

TEST_F(ConsumerProfile, ALinksArrowComesFirstInTheReadingDirection)
{
    for (const bool isArabic : {false, true}) {
        SCOPED_TRACE(isArabic);
        // The language is set before the launch, so that the page is laid out in it from the
        // start.
        settings()->setSelectedLanguage(isArabic ? "ar" : "en");
        launch();
        arriveAt("consumer_page");
        for (const std::string link : {"privacy_policy_link", "terms_and_condition_link"}) {
            SCOPED_TRACE(link);
            const Rect text = scene::bone(link).value().bounds;
            const scene::SeenBone arrow = scene::bone(link + "_arrow").value();
            // Keeps the measured bounds to the arrow itself, since wider ones would make the gap
            // meaningless.
            EXPECT_LT(arrow.bounds.width, 40);
            if (isArabic) {
                // The gap is 12 units, give or take 2, measured from the text's right edge in
                // Arabic and from its left edge in English. A negative `a` mirrors the arrow
                // horizontally.
                EXPECT_NEAR(arrow.bounds.x - text.right(), 12, 2);
                EXPECT_LT(arrow.object->toParent().a, 0) << "It points to the left.";
            } else {
                EXPECT_NEAR(text.x - arrow.bounds.right(), 12, 2);
                EXPECT_GT(arrow.object->toParent().a, 0);
            }
        }
    }
}

} // namespace
} // namespace lunko::testing
