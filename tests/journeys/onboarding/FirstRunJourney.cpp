/*
 * Plays the first start of the application on an empty or partly filled storage, from the splash
 * to the main menu. The parameterised journey runs once for each language code and goes through
 * language, form, board question, connection and tutorial, then launches again to see that what
 * was answered is kept. The other tests take up the splash, the arrows, a double confirmation and
 * an unknown stored language. They compare what is shown and heard with the stored settings, the
 * recorded events and the server's journal, which add up within a test, so exact lists depend on
 * what ran before.
 */
#include "installation/Installation.h"
#include "onboarding/FirstRun.h"

#include <algorithm>

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class FirstRunInLanguage : public FirstRun, public ::testing::WithParamInterface<std::string> {
protected:
    /// A text that its language lacks leaves its bone without a size.
    static void expectTextsOn(std::initializer_list<const char*> boneNames)
    {
        // A bone that is not found is replaced by a default one, so the loop goes on and the
        // remaining names are checked too.
        for (const char* name : boneNames)
            EXPECT_GT(scene::bone(name).value_or(scene::SeenBone()).bounds.width, 30) << name;
    }
};

TEST_P(FirstRunInLanguage, LeadsFromAnEmptyStorageToTheToolbarAndTheNextStartAsksNothing)
{
    launch();
    arriveAt("language_menu");
    // The bound is one full round of the list. If the language never comes up, the loop still
    // ends, and the comparison with the stored language reports it.
    for (std::size_t steps = 0; steps < languageCodes().size() && animationOf("language_display") != GetParam();
         ++steps)
        tap("arrow_r_bt");
    tap("finish_bt");
    EXPECT_EQ(settings()->selectedLanguage(), GetParam());

    arriveAt("consumer_page");
    expectTextsOn({"title", "undertitle_text", "checkbox_description_txt", "checkbox_txt", "gender_txt", "email_txt",
                   "parent_name_txt", "child_first_name_txt", "child_date_of_birth_txt", "privacy_policy_link",
                   "terms_and_condition_link"});
    fillForm();
    tap("accept_bt");

    arriveAt("do_you_have_board_page");
    expectTextsOn({"do_you_have_lunko_board", "text_description"});
    // Switched off before the page is left, so that the connection step finds no board and has to
    // show its waiting screen.
    driver().setBoardOn(false);
    tap("accept_bt");

    // The content is fetched on the way here, hence two minutes instead of the usual twenty
    // seconds.
    tapWithin(120000, "v_btn");
    ASSERT_TRUE(untilSeen(A_WHILE, "toy_management", "waiting_connection"));
    wait(1000);
    expectTextsOn({"text_1", "text_2", "text_3"});
    tap("toy_management/button");
    EXPECT_TRUE(isSounding("131_button_on_your_board"));
    EXPECT_TRUE(isSounding("theme"));
    driver().setBoardOn(true);

    ASSERT_TRUE(until(60000, [] { return isSounding("130_please_press_button"); }));
    EXPECT_FALSE(scene::armature("toy_management"));
    EXPECT_FALSE(isSounding("theme"));
    press();
    ASSERT_TRUE(until(A_WHILE, "MainTutorial"));
    playStartScene();
    playLocationsScene();
    playFriendsScene();
    ASSERT_TRUE(until(A_WHILE, isToolbarOnShow));

    EXPECT_THAT(events(EventKind::Screen), ElementsAre("Start App", "appInit", "languages", "Board Validation",
                                                       "download", "Connect to toy", "MainMenu", "MainTutorial"));
    EXPECT_THAT(events(EventKind::Log), Not(Contains(HasSubstr("ERROR"))));
    // The same number is expected after the second launch, which shows that a later start posts
    // nothing more.
    EXPECT_EQ(posts().size(), 2);

    launch();
    ASSERT_TRUE(until(60000, "130_please_press_button"));
    EXPECT_THAT(events(EventKind::Screen), ElementsAre("Start App", "appInit", "Connect to toy", "MainMenu"));
    EXPECT_EQ(posts().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Each, FirstRunInLanguage, ::testing::ValuesIn(languageCodes()),
                         [](const auto& info) { return info.param; });

TEST_F(FirstRun, TheThemeBeginsOnceBetweenTheTwoAnimationsOfTheSplash)
{
    launch();
    ASSERT_TRUE(untilSeen(A_WHILE, "splash_screens", "enter_orvix"));
    EXPECT_THAT(playingSounds(), IsEmpty());
    ASSERT_TRUE(untilSeen(A_WHILE, "splash_screens", "enter_kindorra"));
    EXPECT_TRUE(isSounding("theme"));
    arriveAt("language_menu");
    EXPECT_FALSE(scene::armature("splash_screens"));
    // A single entry means that the theme was started once and that no other sound began before
    // the menu.
    EXPECT_THAT(events(EventKind::Sound), ElementsAre(HasSubstr("theme")));
}

TEST_F(FirstRun, EachArrowMovesOneLanguageRoundTheList)
{
    // Right goes once round the languages in their order, from the first back to it, and left the other way.
    std::vector<std::string> round = languageCodes();
    // With languages a, b, c the right arrow should show a, b, c, a and the left one a, c, b, a.
    // Both rounds end on the first language, so the second arrow starts where the first did.
    round.push_back(round.front());
    const std::vector<std::string> back(round.rbegin(), round.rend());
    launch();
    arriveAt("language_menu");

    for (const auto& [arrow, expected] : {std::pair("arrow_r_bt", round), std::pair("arrow_l_bt", back)}) {
        std::vector<std::string> shown{animationOf("language_display")};
        // The language shown before any tap is already in the list, so n languages take n taps.
        // Counting entries also ends the loop when an arrow does nothing.
        while (shown.size() < expected.size()) {
            tap(arrow);
            shown.push_back(animationOf("language_display"));
        }
        EXPECT_EQ(shown, expected) << arrow;
    }
    EXPECT_FALSE(settings()->selectedLanguage());
}

TEST_F(FirstRun, ConfirmingTheLanguageTwiceChecksTheContentOnce)
{
    installContent();
    // With the form and the board question marked as passed, confirming the language leads on to
    // the content check.
    settings()->setIsConsumerProfilePassed(true);
    settings()->setBoardValidatedPassed(true);
    launch();
    arriveAt("language_menu");
    // The screen stays while the content's version is asked for, so the second tap lands too.
    tap("finish_bt");
    tap("finish_bt");

    ASSERT_TRUE(until(A_WHILE, "MainMenu"));
    EXPECT_EQ(std::ranges::count_if(server().journal().entries(),
                                    [](const nlohmann::json& entry) { return entry["path"] == "/4/version.json"; }),
              1);
    EXPECT_EQ(std::ranges::count(events(EventKind::Screen), "Connect to toy"), 1);
}

TEST_F(FirstRun, AStoredLanguageThatIsNoneOfOursAsksForTheLanguageAgainAndKeepsTheRest)
{
    install();
    for (const char* stored : {"xx", ""}) {
        SCOPED_TRACE(stored);
        settings()->setSelectedLanguage(stored);
        // The list of screens below is exact, so the events of the previous round must be gone.
        events().clear();
        launch();
        arriveAt("language_menu");
        EXPECT_EQ(settings()->selectedLanguage(), stored);
        // No arrow was tapped, so this confirms the language that the menu opened with, which is
        // expected to be English.
        tap("finish_bt");

        ASSERT_TRUE(until(60000, "130_please_press_button"));
        EXPECT_THAT(events(EventKind::Screen),
                    ElementsAre("Start App", "appInit", "languages", "Connect to toy", "MainMenu"));
        EXPECT_EQ(settings()->selectedLanguage(), "en");
        EXPECT_TRUE(settings()->isConsumerProfilePassed());
        EXPECT_TRUE(settings()->boardValidatedPassed());
    }
}

} // namespace
} // namespace lunko::testing
