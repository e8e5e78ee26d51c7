/*
 * Plays the painting game by placing and lifting figures on the four locations of the board, and
 * judges it by the scene, the sounds and the events. A stroke starts with a figure at one end of
 * the guide line and its placing at the other; the fixture reads both ends off the screen, carries
 * the figure over and follows the trail of stamps. One test paints all 25 levels in either
 * direction. The others cover wrong moves, missed moves, the two lessons and leaving the game at
 * awkward moments. Most steps rely on the figures left standing by the step before.
 */
#include "GameJourney.h"

#include <gmock/gmock.h>

#include <cctype>
#include <cmath>

namespace lunko::testing {

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* FIGURES[] = {"fireman", "painter", "doctor", "chef"};
constexpr const char* LOCATIONS[] = {"shop", "park", "townsquare", "school"};
constexpr char PATH_END[] = "painterpaths/path_end";

Point middleOf(const Rect& bounds)
{
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

/// The sound that goes with the figure's slide.
std::string slideOf(std::string figure)
{
    figure[0] = static_cast<char>(std::toupper(figure[0]));
    return figure + "SlideLoopSound";
}

double distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// Plays by what it sees: the rings at the ends of the guide line, and the buildings beside them.
class PainterPathJourney : public GameJourney {
protected:
    // Names of locations, in the order in which the figure is to visit them. Swapping the two asks
    // for the same line painted in reverse.
    struct Ends {
        std::string from;
        std::string to;
    };

    PainterPathJourney() : GameJourney(PAINTER_PATH) {}

    // Gives the first location whose building has its middle less than 260 from the point, so the
    // order of LOCATIONS decides if two are in reach.
    static std::string locationNear(Point point)
    {
        for (const char* location : LOCATIONS) {
            if (distance(point, middleOf(scene::bone(std::string("background/") + location).value().bounds)) < 260)
                return location;
        }
        return "nowhere";
    }

    Ends awaitGuideLine()
    {
        // Waits for one ring, then reads two, so both must be on show together. The first ring
        // listed is taken as the start of the line.
        require(untilSeen(20000, PATH_END));
        const auto rings = scene::armatures(PATH_END);
        return {locationNear(middleOf(rings.at(0).bounds)), locationNear(middleOf(rings.at(1).bounds))};
    }

    /// The animation that the figure shows, without its name; "hidden" when it is not to be seen.
    static std::string lookOf(const std::string& figure)
    {
        const auto seen = scene::armature(figure + "_animation");
        // Cuts off the name and its underscore: for "chef", "chef_slide_reverse" loses five
        // characters and gives "slide_reverse".
        return seen ? seen->animation.substr(figure.size() + 1) : "hidden";
    }

    static std::string locationOf(const std::string& figure)
    {
        return locationNear(middleOf(scene::armature(figure + "_animation").value().bounds));
    }

    // Matches by animation alone, as each level has a solution armature of its own.
    static bool showsSolution() { return scene::armature({}, "solution").has_value(); }

    void carry(const std::string& figure, const Ends& ends)
    {
        visit(figure, ends.from);
        place(figure, ends.to);
        settle();
    }

    void awaitLastStamp()
    {
        require(untilSeen(1000, {}, "drawing*"));
        // The object is kept because its animation changes at the end of the stroke, and a new
        // search for "drawing*" would then no longer find it.
        const Ref<Armature> path = scene::armature({}, "drawing*")->object;
        require(until(10000, [&] { return path->animationName().starts_with("end_drawing"); }));
    }

    void awaitEndOfStroke()
    {
        awaitLastStamp();
        // The last stamp comes before the figure has arrived and its slide has gone quiet; half a
        // second covers both.
        wait(500);
    }

    /// Expects an unbroken line of the figure's paint between the two ends.
    void paint(const std::string& figure, const Ends& ends, bool isReverse)
    {
        const std::string brush = isReverse ? "brush_reverse" : "brush";
        // Stamps of earlier strokes by this figure stay in the picture. If there were 40,
        // stamps[40] is the first of the new stroke, which relies on the scene listing them in the
        // order they were made.
        const std::size_t before = scene::armatures(brush, "brush_" + figure).size();
        carry(figure, ends);
        EXPECT_EQ(lookOf(figure), isReverse ? "slide_reverse" : "slide");
        EXPECT_TRUE(isSounding(slideOf(figure)));
        awaitLastStamp();

        const auto stamps = scene::armatures(brush, "brush_" + figure);
        ASSERT_GT(stamps.size(), before);
        EXPECT_EQ(locationNear(middleOf(stamps[before].bounds)), ends.from);
        EXPECT_EQ(locationNear(middleOf(stamps.back().bounds)), ends.to);
        // Starts one after the first new stamp, so that the gap between two separate strokes is
        // not measured.
        for (std::size_t i = before + 1; i < stamps.size(); ++i)
            ASSERT_LT(distance(middleOf(stamps[i - 1].bounds), middleOf(stamps[i].bounds)), 18);

        wait(500);
        EXPECT_FALSE(isSounding("SlideLoopSound"));
        EXPECT_EQ(locationOf(figure), ends.to);
        lift(figure, ends.to);
        settle();
        // A figure still in sight means that the picture goes on. It is sent to a location beside
        // the next line, so that it does not wait on one of the ends that the next figure needs.
        if (lookOf(figure) != "hidden")
            visit(figure, offTheLine(awaitGuideLine()));
    }

    static std::string offTheLine(const Ends& ends)
    {
        // Two of the four locations at most are ends, so the search finds one. For shop and park
        // it gives "townsquare", the first that is left.
        return *std::ranges::find_if(LOCATIONS, [&](const char* at) { return at != ends.from && at != ends.to; });
    }

    // Paints the first line of level 1 as the lesson asks. The painter is left standing on the
    // town square, so callers lift it before they go on.
    void followFirstLesson()
    {
        require(untilSeen(20000, "tut_arrow", "place"));
        place("painter", "park");
        wait(100);
        lift("painter", "park");
        place("painter", "townsquare");
        awaitEndOfStroke();
    }

    void expectSolution(int level)
    {
        ASSERT_TRUE(showsSolution());
        EXPECT_TRUE(isSounding("Solution" + std::to_string(level) + "Sound"));
        EXPECT_THAT(scene::armatures("brush*"), IsEmpty());
        // Long enough for the solution to finish and the next level to be unlocked and begun.
        // Level 1 unlocks 2, while level 25 stays at 25 because there is none above it.
        wait(8200);
        EXPECT_EQ(unlockedLevel(), std::min(level + 1, 25));
    }
};

class PainterPathDirection : public PainterPathJourney, public ::testing::WithParamInterface<bool> {};

TEST_P(PainterPathDirection, EveryPictureCanBePainted)
{
    const bool isReverse = GetParam();
    startLevel(1);
    followFirstLesson();
    lift("painter", "townsquare");
    // The lesson's line ran from park to town square and the second one runs back, so painting it
    // in reverse means going from park to town square again.
    const Ends back = isReverse ? Ends{"park", "townsquare"} : Ends{"townsquare", "park"};
    paint("chef", back, isReverse);
    EXPECT_TRUE(scene::armature("level2/solution"));
    expectSolution(1);

    // Level 1 took two strokes, the painter's and the chef's. Counting on from 2 makes the doctor
    // the next figure, and the four then take turns across levels, so no figure paints twice in a
    // row.
    int strokes = 2;
    for (int level = 2; level <= 25; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(currentScreen(), "Painter Path level " + std::to_string(level));
        // The number of lines differs between levels and is not known here, so strokes are painted
        // until the solution appears.
        do {
            Ends ends = awaitGuideLine();
            if (isReverse)
                std::swap(ends.from, ends.to);
            // A failed ASSERT in paint() only leaves paint(). The wrapper ends the test as well,
            // instead of playing on with a broken picture.
            ASSERT_NO_FATAL_FAILURE(paint(FIGURES[strokes++ % 4], ends, isReverse));
        } while (!showsSolution());
        expectSolution(level);
    }
    // Levels 2 to 25 add 88 strokes to the first two. The total notices a level that ends too
    // early or asks for too many lines.
    EXPECT_EQ(strokes, 90);
    EXPECT_TRUE(scene::armature("games/level_number", "coming_soon"));
    EXPECT_TRUE(until(4000, "Game finished"));
}

INSTANTIATE_TEST_SUITE_P(ForwardAndReverse, PainterPathDirection, ::testing::Bool());

TEST_F(PainterPathJourney, OnlyTheOtherEndPaintsALine)
{
    startLevel(13);
    ASSERT_TRUE(untilSeen(1000, "games/level_number", "thireteen"));
    const Ends ends = awaitGuideLine();

    // Neither the start itself nor a location beside the line may set off a stroke; the figure
    // just stands there idle.
    for (const std::string& location : {ends.from, offTheLine(ends)}) {
        visit("chef", ends.from);
        wait(600);
        EXPECT_EQ(lookOf("chef"), "prepare_to_slide");
        place("chef", location);
        wait(100);
        EXPECT_EQ(lookOf("chef"), "idle");
        EXPECT_EQ(locationOf("chef"), location);
        lift("chef", location);
    }

    // Another figure on either end sends the waiting one away, and is then in the way of nobody.
    visit("chef", ends.from);
    place("doctor", ends.to);
    wait(100);
    EXPECT_EQ(lookOf("chef"), "hidden");
    visit("chef", offTheLine(ends));
    // Both ends are now taken, but by different figures, and that must not paint anything.
    place("chef", ends.from);
    lift("chef", ends.from);
    lift("doctor", ends.to);
    wait(100);
    EXPECT_EQ(lookOf("doctor"), "hidden");
    EXPECT_THAT(scene::armatures("brush*"), IsEmpty());

    // A stroke goes on without its figure, which turns up where it was put meanwhile.
    place("chef", ends.to);
    wait(600);
    EXPECT_EQ(lookOf("chef"), "slide");
    lift("chef", ends.to);
    place("chef", offTheLine(ends));
    wait(100);
    EXPECT_EQ(lookOf("chef"), "hidden");
    EXPECT_FALSE(isSounding("ChefSlideLoopSound"));
    ASSERT_TRUE(untilSeen(6000, "chef_animation", "chef_idle"));
    EXPECT_EQ(locationOf("chef"), offTheLine(ends));
}

TEST_F(PainterPathJourney, AFigureWhoseMoveWasMissedStartsFromWhereItWasLastSeen)
{
    startLevel(3);
    const Ends ends = awaitGuideLine();
    place("chef", "shop");
    // The lift names the start of the line although the chef was put on the shop, as if the board
    // had missed the move between.
    lift("chef", ends.from);
    wait(100);
    EXPECT_EQ(lookOf("chef"), "pick_up");
    EXPECT_EQ(locationOf("chef"), "shop");
    place("chef", ends.to);
    wait(100);
    // Idle and not sliding: the shop counts as the place the chef came from, so reaching the end
    // paints no line.
    EXPECT_EQ(lookOf("chef"), "idle");
}

TEST_F(PainterPathJourney, TheFirstLessonTakesOnlyTheMoveThatItAsksFor)
{
    const auto arrows = [] {
        std::vector<std::string> shown;
        for (const auto& arrow : scene::armatures("tut_arrow"))
            shown.push_back(arrow.animation + " " + locationNear(arrow.object->position()));
        return shown;
    };
    startLevel(1);
    ASSERT_TRUE(until(5000, "60_tutorial_intro"));
    visit("painter", "park");
    ASSERT_TRUE(until(10000, "61_painter_park"));
    // The right place with the wrong figure, then the right figure on the wrong place. Neither is
    // accepted, and the request is spoken again.
    visit("doctor", "park");
    place("painter", "school");
    ASSERT_TRUE(until(10000, "61_painter_park"));
    EXPECT_EQ(lookOf("painter"), "hidden");
    EXPECT_THAT(arrows(), ElementsAre("place park"));

    place("painter", "park");
    ASSERT_TRUE(until(100, "78_great"));
    ASSERT_TRUE(until(5000, "62_painter_town"));
    EXPECT_THAT(arrows(), ElementsAre("remove park", "place townsquare"));
    lift("painter", "park");
    visit("painter", "shop");
    wait(100);
    EXPECT_THAT(arrows(), ElementsAre("remove park"));

    place("painter", "townsquare");
    ASSERT_TRUE(until(100, "63_great_finish"));
    EXPECT_THAT(scene::armatures("tut_*"), IsEmpty());
    // An unanswered request is repeated within ten seconds, so twenty would reveal one that still
    // runs after the lesson.
    wait(20000);
    EXPECT_EQ(events().count("62_painter_town"), 1);
}

TEST_F(PainterPathJourney, AnUnfinishedFirstLessonGivesWayToTheSecond)
{
    startLevel(1);
    ASSERT_TRUE(untilSeen(20000, "tut_blackshade"));
    // Holding the reference keeps the object alive, so finding the same one later proves reuse and
    // not just an equal address.
    const Ref<Armature> firstShade = scene::armature("tut_blackshade")->object;
    followFirstLesson();
    // The lesson waits for the painter, but the chef finishes the picture.
    lift("painter", "townsquare");
    carry("chef", {"park", "townsquare"});
    awaitEndOfStroke();
    expectSolution(1);

    ASSERT_TRUE(until(6000, "64_another_character"));
    EXPECT_EQ(scene::armature("tut_blackshade").value().object, firstShade) << "it was not given back to its pool";
    wait(3500);
    EXPECT_EQ(scene::armatures("tut_arrow", "place").size(), 2u);
    // The park does not count as an answer in this lesson and the doctor is turned away, whereas
    // the fireman on the school is accepted and ends it.
    place("doctor", "park");
    wait(100);
    EXPECT_EQ(lookOf("doctor"), "hidden");
    place("fireman", "school");
    wait(100);
    EXPECT_EQ(lookOf("fireman"), "idle");
    EXPECT_THAT(scene::armatures("tut_*"), IsEmpty());
}

TEST_F(PainterPathJourney, LeavingIsClean)
{
    const auto beginStroke = [this] {
        carry("doctor", awaitGuideLine());
        // The stroke has begun by now but is far from its end.
        wait(700);
    };
    const auto finishPicture = [this] {
        // Level 3 is complete after two strokes. Five seconds let each one finish before the next
        // guide line is looked for.
        for (const char* figure : {"chef", "doctor"}) {
            carry(figure, awaitGuideLine());
            wait(5000);
        }
    };
    expectLeavingIsClean({
        {"during the title", 3, [this] { wait(500); }},
        {"during the intro", 1, [this] { require(until(5000, "60_tutorial_intro")); }},
        {"during the first lesson", 1, [this] { require(until(15000, "61_painter_park")); }},
        {"during the second lesson", 2, [this] { require(until(5000, "64_another_character")); }},
        {"during a stroke", 25, beginStroke},
        {"during the solution", 3, finishPicture},
        {"as the next level loads", 3,
         [&] {
             finishPicture();
             require(until(9000, "Loading assets subeset: 4"));
         }},
    });
}

} // namespace

} // namespace lunko::testing
