/*
 * Takes the tutorial from the knock at the door through its start, locations and friends scenes to
 * the toolbar, by placing figures on the board and lifting them off. The tests judge it mostly by
 * the numbers of the narrations that have begun, which a cursor in the fixture hands out once
 * each, and by the close-ups, suggestions and figures on screen. Helpers that launch or play
 * scenes first throw away the narrations heard so far, so that a test sees those of its own steps.
 * The last suites break the tutorial off in each scene, by the skip button or a lost board.
 */
#include "AppJourney.h"
#include "library/util/Text.h"
#include "runtime/core/EventLoop.h"

#include <array>

namespace lunko::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr Milliseconds A_WHILE = 30000;
constexpr Milliseconds A_LONG_TIME = 60000;

class TutorialJourney : public AppJourney {
protected:
    void launchToTutorial()
    {
        launchToMainMenu();
        press();
        require(until(10000, "MainTutorial"));
        // Called for its side effect: it moves the cursor past what has been heard so far.
        narrations();
    }

    void hear(std::string_view text, Milliseconds limit = A_WHILE) { require(until(limit, text)); }

    void hearToTheEnd(std::string_view narration)
    {
        hear(narration);
        require(until(A_WHILE, [&] { return !isSounding(narration); }));
    }

    // Plays from the first scene on, so the count runs from 0 to 3; at() throws for anything
    // beyond.
    void playScenes(int count)
    {
        constexpr std::array SCENES{&TutorialJourney::playStartScene, &TutorialJourney::playLocationsScene,
                                    &TutorialJourney::playFriendsScene};
        for (int index = 0; index < count; ++index)
            (this->*SCENES.at(index))();
    }

    void launchPastScenes(int count)
    {
        launchToTutorial();
        playScenes(count);
        narrations();
    }

    /// The tutorial's narrations that have begun since the last call, by their numbers, which lie below the toolbar's.
    std::vector<int> narrations()
    {
        std::vector<int> numbers;
        // The cursor outlives the call, so each sound is looked at once. atoi() reads the leading
        // digits and gives 0 where there are none: "8_take_me_to_another_place" counts as 8, while
        // "KnockingSound" gives 0 and "88_stories" gives 88, and both are left out.
        for (const std::vector<std::string> sounds = events(EventKind::Sound); _heard < sounds.size(); ++_heard)
            if (const int number = std::atoi(sounds[_heard].c_str()); number >= 1 && number <= 24)
                numbers.push_back(number);
        return numbers;
    }

    /// The seconds from now to each of the next three events that hold the text.
    std::vector<double> nextThreeTimesOf(std::string_view text)
    {
        const Milliseconds start = runtime().loop().now();
        std::vector<double> times;
        while (times.size() < 3) {
            // A_WHILE would be too short: the third reminder comes 32 seconds after the second.
            hear(text, A_LONG_TIME);
            times.push_back((runtime().loop().now() - start) / 1000.0);
        }
        return times;
    }

    // The times are all counted from the same start, so 8, 24 and 56 stand for waits of 8, 16 and
    // 32 seconds, each twice the one before.
    static auto areEverMorePatient()
    {
        return ElementsAre(DoubleNear(8, 0.3), DoubleNear(24, 0.3), DoubleNear(56, 0.3));
    }

    /// The figures in the town, each with the place where it stands.
    static std::vector<std::string> townsfolk()
    {
        // The order is the one in which the scene lists its armatures, and the tests compare it as
        // well.
        std::vector<std::string> figures;
        for (const auto& seen : scene::armatures({}, "establish_*"))
            figures.push_back(seen.name + " " + pointOf(seen));
        return figures;
    }

    static std::string pointOf(const scene::SeenArmature& seen)
    {
        return substitute("{0},{1}", seen.object->x(), seen.object->y());
    }

    // With no close-up the default armature gives an empty name, so a test can compare with "" and
    // nothing throws.
    static std::string closeUp() { return scene::armature("Crop_*").value_or(scene::SeenArmature()).name; }
    static std::string suggestion() { return scene::armature("suggestion").value_or(scene::SeenArmature()).animation; }
    static bool isHostTalking() { return scene::armature("host_mouth", "mouth_talk").has_value(); }

private:
    // Index of the first sound that narrations() has not looked at yet.
    std::size_t _heard = 0;
};

class TutorialInLanguage : public TutorialJourney, public ::testing::WithParamInterface<std::string> {
protected:
    /// Whoever speaks is on screen, moving lips and body, from the first word to the last.
    void watch(const std::string& speaker, std::string_view narration)
    {
        SCOPED_TRACE(narration);
        hear(narration);
        int tenths = 0;
        // One look each 100 ms, so the count is in tenths of a second. The check after the loop
        // demands more than a second of speech, without which the loop could have tested next to
        // nothing.
        for (; isSounding(narration); wait(100), ++tenths) {
            ASSERT_TRUE(scene::armature(speaker).value().isPlaying);
            // The host's mouth is an armature of its own, while the others speak with their face.
            ASSERT_TRUE(speaker == "fireman" ? isHostTalking()
                                             : !!scene::armature("cast/" + speaker + "_face", "talk"));
        }
        EXPECT_GT(tenths, 10);
    }
};

TEST_P(TutorialInLanguage, APatientChildMeetsTheTownAndItsFriendsAndReachesTheToolbar)
{
    install(GetParam());
    launchToTutorial();
    hear("KnockingSound");
    EXPECT_TRUE(scene::armature("fireman", "first_scene_enter"));
    EXPECT_FALSE(isHostTalking());
    watch("fireman", "1_first_scene_enter");
    hearToTheEnd("2_locations_place_me");

    for (const std::string location : {"townsquare", "park", "school", "shop"}) {
        place("fireman", location);
        watch("fireman", "_location_" + location);
        EXPECT_EQ(closeUp(), "Crop_" + location);
        watch("fireman", location == "shop" ? "15_lets_meet_friends" : "8_take_me_to_another_place");
        EXPECT_FALSE(isHostTalking());
        // The host stays at the shop, the last place, which is why it stands in the town when the
        // friends' scene begins.
        if (location != "shop")
            lift("fireman", location);
    }
    wait(200);
    EXPECT_THAT(townsfolk(), ElementsAre("fireman 526,951"));

    for (const auto& [figure, location] : std::initializer_list<std::pair<std::string, std::string>>{
             {"chef", "school"}, {"painter", "park"}, {"doctor", "townsquare"}}) {
        place(figure, location);
        EXPECT_EQ(closeUp(), "Crop_" + location);
        watch(figure, "_friend_" + figure);
        EXPECT_EQ(closeUp(), "");
    }
    EXPECT_THAT(townsfolk(), ElementsAre("fireman 526,951", "painter 855,825", "doctor 1302,825", "chef 1521,951"));
    watch("fireman", "23_let_fun_begin");

    ASSERT_TRUE(until(A_WHILE, isToolbarOnShow));
    // After 1, 2 and 3 each place brings its own number and then 8: 5 for the townsquare, 6 for
    // the park, 4 for the school. The shop brings 7 and, as the last place, 15 instead of 8. Then
    // come 17, 16 and 18 for chef, painter and doctor, 23 to close and 24 with the guide.
    EXPECT_THAT(narrations(), ElementsAre(1, 2, 3, 5, 8, 6, 8, 4, 8, 7, 15, 17, 16, 18, 23, 24));
    EXPECT_THAT(townsfolk(), IsEmpty());
    EXPECT_FALSE(scene::bone("x_bt"));
}

INSTANTIATE_TEST_SUITE_P(Each, TutorialInLanguage, ::testing::ValuesIn(languageCodes()),
                         [](const auto& test) { return test.param; });

TEST_F(TutorialJourney, UntilTheHostIsPlacedInItsOwnSceneTheBoardOnlyEarnsReminders)
{
    launchToTutorial();
    hear("KnockingSound");
    place("fireman", "park");
    press();
    playStartScene();
    visit("chef", "shop");
    press();
    // Drops what was heard so far, so that the two reminders below stand alone in the list.
    narrations();

    hear("2_locations_place_me");
    hear("2_locations_place_me");
    EXPECT_THAT(narrations(), ElementsAre(2, 2));
    EXPECT_EQ(closeUp(), "");
    EXPECT_FALSE(isToolbarOnShow());

    place("fireman", "shop");
    wait(A_LONG_TIME);
    EXPECT_THAT(narrations(), Not(::testing::Contains(2)));
}

TEST_F(TutorialJourney, OnlyTheLatestPlacementIsPresentedAndEachLocationCountsOnce)
{
    launchPastScenes(1);
    // The second visit to the park is answered just like the first, but brings the scene no nearer
    // to its end.
    for (int turn = 0; turn < 2; ++turn) {
        visit("fireman", "park");
        hearToTheEnd("8_take_me_to_another_place");
        EXPECT_THAT(narrations(), ElementsAre(3, 6, 8));
    }

    visit("fireman", "shop");
    visit("fireman", "school");
    hear("4_location_school");
    visit("fireman", "townsquare");
    hear("15_lets_meet_friends");
    visit("fireman", "shop");
    hear("Starting main tutorial friends scene");
    // The school replaces the shop before 7 can begin, so 4 comes first. The townsquare then gives
    // 5 and 15, since the park, the cut-off shop and the school already count. The shop again
    // gives 7 and 15.
    EXPECT_THAT(narrations(), ElementsAre(4, 5, 15, 7, 15));
    wait(200);
    EXPECT_THAT(townsfolk(), IsEmpty()) << "The host was lifted";
}

TEST_F(TutorialJourney, TheHostSuggestsALocationThatIsLeftFromWhereverItIs)
{
    launchPastScenes(1);
    visit("fireman", "shop");
    visit("fireman", "school");
    // Placed and not lifted, so the host suggests from the townsquare; the park is the one
    // location left.
    place("fireman", "townsquare");
    hearToTheEnd("8_take_me_to_another_place");
    EXPECT_THAT(nextThreeTimesOf("11_park_not_visited"), areEverMorePatient());
    wait(500);
    EXPECT_EQ(pointOf(scene::armature("bubble").value()), "1024,1024");
    EXPECT_EQ(suggestion(), "park");

    // A placement ends the suggestion, and the next comes after the shortest wait again.
    lift("fireman", "townsquare");
    visit("fireman", "shop");
    EXPECT_FALSE(isSounding("not_visited"));
    EXPECT_EQ(suggestion(), "");
    hearToTheEnd("8_take_me_to_another_place");
    // The limit leaves just 100 ms over the shortest wait of 8 seconds, so a wait that had gone on
    // doubling would fail.
    hear("11_park_not_visited", 8100);
    EXPECT_EQ(suggestion(), "") << "The host is still on its way in";
    ASSERT_TRUE(untilSeen(2000, "suggestion", "park"));
    EXPECT_TRUE(scene::armature("fireman", "side_talk_1"));
    EXPECT_EQ(pointOf(scene::armature("bubble").value()), "680,1100");

    ASSERT_TRUE(until(A_WHILE, [] { return !scene::bone("fireman/head"); }));
    EXPECT_EQ(suggestion(), "");
    EXPECT_EQ(closeUp(), "Crop_shop");
}

TEST_F(TutorialJourney, TheHostAsksForAFriendThatIsLeftAndReturnsToTheTown)
{
    launchPastScenes(2);
    place("painter", "park");
    visit("chef", "school");
    hearToTheEnd("17_friend_chef");
    // The chef takes the painter's place before narration 16 has begun. The painter still counts
    // as met, so the reminders below ask for the doctor.
    EXPECT_THAT(narrations(), ElementsAre(17));
    EXPECT_THAT(nextThreeTimesOf("19_forgot_doctor"), areEverMorePatient());
    wait(500);
    EXPECT_EQ(closeUp(), "Crop_shop");
    EXPECT_EQ(suggestion(), "doctor");
    ASSERT_TRUE(until(A_WHILE, [] { return closeUp().empty(); }));
    EXPECT_THAT(townsfolk(), ElementsAre("fireman 526,951", "painter 855,825"));

    // Off the board it comes in over the town, and a placement takes it straight to its place there.
    lift("fireman", "shop");
    visit("chef", "school");
    hearToTheEnd("17_friend_chef");
    ASSERT_TRUE(untilSeen(10000, "suggestion", "doctor"));
    // The host was lifted off the shop, so it speaks without being one of the figures in the town.
    EXPECT_THAT(townsfolk(), ElementsAre("painter 855,825"));
    place("fireman", "townsquare");
    EXPECT_FALSE(isSounding("forgot"));
    EXPECT_EQ(suggestion(), "");
    EXPECT_THAT(townsfolk(), ElementsAre("fireman 1302,825", "painter 855,825"));

    // The friend itself cuts a reminder short.
    hear("19_forgot_doctor");
    place("doctor", "school");
    EXPECT_FALSE(isSounding("forgot") || scene::armature("fireman"));
    EXPECT_EQ(closeUp(), "Crop_school");
}

TEST_F(TutorialJourney, OnceAllFriendsAreMetAFigureOnlyJoinsTheTownAndThenTheBoardIsIgnored)
{
    launchPastScenes(2);
    // Any location will do for a friend: two of them go to the park here.
    visit("painter", "park");
    visit("doctor", "park");
    place("chef", "school");
    hear("23_let_fun_begin");
    narrations();

    place("doctor", "townsquare");
    // The chef stands at the school, so lifting it off the park changes nothing and it stays in
    // the town.
    lift("chef", "park");
    wait(300);
    EXPECT_THAT(townsfolk(), ElementsAre("fireman 526,951", "doctor 1302,825", "chef 1521,951"));
    EXPECT_TRUE(isSounding("23_let_fun_begin"));

    hear("24_discover_lunko_town");
    place("painter", "park");
    press();
    EXPECT_THAT(townsfolk(), IsEmpty());
    EXPECT_FALSE(isToolbarOnShow());

    // The button does not wait for the skip button to leave, which then ends nothing a second time.
    hear("Main tutorial friends scene complete");
    press();
    ASSERT_TRUE(until(A_WHILE, isToolbarOnShow));
    EXPECT_THAT(narrations(), ElementsAre(24));
}

/// The parameter is the number of scenes that are played first. After three, the guide to the button is showing.
class InterruptedTutorial : public TutorialJourney, public ::testing::WithParamInterface<int> {
protected:
    void playUntilBusy()
    {
        playScenes(GetParam());
        // The knock and the guide sound by themselves, but the two scenes between them need a
        // figure on the board to have something to interrupt.
        if (GetParam() == 1)
            place("fireman", "park");
        if (GetParam() == 2)
            place("chef", "park");
        wait(1500);
        // If nothing of the tutorial were playing now, the later check for silence would prove
        // nothing.
        ASSERT_THAT(playingSounds(), ::testing::Contains(isOfTheTutorial()));
    }

    void expectNothingMoreOfIt()
    {
        EXPECT_THAT(playingSounds(), Not(::testing::Contains(isOfTheTutorial())));
        for (const char* armature : {"fireman", "chef", "Crop_*", "guide_*"})
            EXPECT_FALSE(scene::armature(armature)) << armature;
        // Drops what began before the interruption, so that the half minute below is judged alone.
        // Each(24) also accepts an empty list.
        narrations();
        wait(A_WHILE);
        EXPECT_THAT(narrations(), ::testing::Each(24)) << "Only the toolbar may show the guide to the button";
    }

    static ::testing::Matcher<const std::string&> isOfTheTutorial()
    {
        // Matches the knock and numbers up to 24. The anchor and the underscore keep longer
        // numbers out: "130_please_press_button" has a third digit where the underscore should be.
        return ::testing::ContainsRegex("^(Knocking|(1?[0-9]|2[0-4])_)");
    }
};

TEST_P(InterruptedTutorial, SkippingLeadsToTheToolbarAndLeavesNothingPlaying)
{
    launchToTutorial();
    playUntilBusy();
    tap("x_bt");
    wait(50);
    // A second tap 50 ms after the first must not disturb the way to the toolbar.
    tap("x_bt");
    ASSERT_TRUE(until(2000, isToolbarOnShow));
    visit("fireman", "school");
    expectNothingMoreOfIt();
}

TEST_P(InterruptedTutorial, ALostBoardEndsItAndItsReturnBeginsItAnewWithNothingLeftBehind)
{
    launchToTutorial();
    std::vector<tools::Driver::Stats> atTheKnock;
    for (int turn = 0; turn < 2; ++turn) {
        playUntilBusy();
        driver().setBoardOn(false);
        hear("ReconnectMode");
        wait(2000);
        expectNothingMoreOfIt();
        driver().setBoardOn(true);
        hear("KnockingSound");
        // Both measurements are taken at the knock that follows a loss, so they compare like with
        // like; growth from one turn to the next means that something was left behind.
        atTheKnock.push_back(stats());
    }
    EXPECT_EQ(atTheKnock[0].objects, atTheKnock[1].objects);
    EXPECT_EQ(atTheKnock[0].textureBytes, atTheKnock[1].textureBytes);

    playScenes(3);
    EXPECT_TRUE(until(A_WHILE, isToolbarOnShow));
}

// The upper end is excluded, so the values are 0, 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(InEachScene, InterruptedTutorial, ::testing::Range(0, 4));

TEST_F(TutorialJourney, ABoardLostBeforeTheKnockLeavesNoOneKnocking)
{
    launchToTutorial();
    // The scene has begun but has not knocked yet. The board goes in that gap, and a knock that
    // was still to come must be dropped with the scene.
    hear("Starting main tutorial intro scene");
    driver().setBoardOn(false);
    hear("destroying StartSceneController", 250);
    wait(5000);
    EXPECT_EQ(events().count("KnockingSound"), 0);
}

} // namespace
} // namespace lunko::testing
