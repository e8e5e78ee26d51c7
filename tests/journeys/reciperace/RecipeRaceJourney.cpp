/*
 * Plays the recipe game through a running application, finding its way by the armatures on show.
 * For each recipe the fixture reads the sketchbook in the kitchen, waits for the town, matches
 * each wanted picture to a building, and moves a figure there and then to the school. The figure
 * is looked up at the first step and kept in _helper, because later steps start with it lifted off
 * the board. Free functions measure how pictures lie within a basket or the sketchbook. The tests
 * build on these to check whole runs, reading direction, repeats, hints, stray moves, asset
 * lifetime and leaving midway.
 */
#include "GameJourney.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The chef is left out, so helper() passes over a chef that is on show and reports one of these
// three.
constexpr const char* HELPERS[] = {"painter", "doctor", "fireman"};
constexpr const char* PANTRY_LOCATIONS[] = {"park", "townsquare", "shop"};
// Whatever else shows under "reciperace/" counts as food, apart from names that begin with
// "step_". New art with that prefix that is no ingredient must be added here, or it turns up in
// recipes and placements.
constexpr const char* NOT_FOOD[] = {"reciperace/steam",      "reciperace/kitchen_chef",
                                    "reciperace/sketchbook", "reciperace/recipe_bubble",
                                    "reciperace/basket",     "reciperace/basket_with_hands"};

/// What lies at each of the three locations of one step.
using Placements = std::map<std::string, std::string>;

// Tells ingredients by name alone: "reciperace/egg" passes, while "reciperace/basket" is in the
// list and "basket_ingredients" lacks the prefix.
bool isFood(const scene::SeenArmature& seen)
{
    return seen.name.starts_with("reciperace/") && !seen.name.starts_with("reciperace/step_") &&
           std::ranges::find(NOT_FOOD, seen.name) == std::end(NOT_FOOD);
}

// Points on the edge count as inside. Callers pass a picture's centre, so a picture that juts out
// a little still belongs to its holder.
bool contains(const Rect& outer, Point point)
{
    return point.x >= outer.x && point.x <= outer.right() && point.y >= outer.y && point.y <= outer.y + outer.height;
}

/// Plays by what it sees: the pictures in the chef's sketchbook, and the same pictures by the buildings of the town.
class RecipeRaceJourney : public GameJourney {
protected:
    // Tests that give no seed run with 1, and those that expect a certain helper or location rest
    // on that.
    explicit RecipeRaceJourney(std::uint64_t seed = 1) : GameJourney(RECIPE_RACE, {.isOnline = true, .seed = seed}) {}

    /// The right ingredients, step by step, as the sketchbook shows them.
    std::vector<std::string> readRecipe()
    {
        // The pictures are collected only once the kitchen idles with the ingredients on show;
        // before that the sketchbook may be absent, and its bounds are read without a check.
        require(untilSeen(60000, "kitchen", "ingredients_idle"));
        const Rect book = scene::armature("reciperace/sketchbook").value().bounds;
        std::vector<std::string> recipe;
        // The steps come out in the order in which the scene lists the armatures, and cook()
        // relies on that being the order of the recipe.
        for (const scene::SeenArmature& seen : scene::armatures("reciperace/*")) {
            if (isFood(seen) && contains(book, seen.bounds.center()))
                recipe.push_back(seen.name);
        }
        return recipe;
    }

    /// By the building nearest to it.
    static std::string locationAt(Point point)
    {
        std::string nearest;
        double best = 1e9;
        for (const char* location : PANTRY_LOCATIONS) {
            // Only the horizontal distance counts, so a picture may lie well above or below its
            // building. On a tie the location listed first wins, as the comparison is strict.
            const double distance = std::abs(scene::bone(location).value().bounds.center().x - point.x);
            if (distance < best) {
                best = distance;
                nearest = location;
            }
        }
        return nearest;
    }

    /// The pictures that lie in the town, by location; empty while there are none to be seen.
    static Placements placements()
    {
        Placements found;
        const auto basket = scene::armature("basket_ingredients");
        // The kitchen shows pictures of the same names, so nothing is taken for a placement while
        // it is there.
        if (!basket || scene::armature("kitchen"))
            return found;
        for (const scene::SeenArmature& seen : scene::armatures("reciperace/*")) {
            // Pictures whose centre is in the basket were fetched at earlier steps and no longer
            // lie in the town. Two pictures nearest to the same building would share one entry,
            // leaving fewer than three.
            if (isFood(seen) && !contains(basket->bounds, seen.bounds.center()))
                found[locationAt(seen.bounds.center())] = seen.name;
        }
        return found;
    }

    // Waits for the step in which the ingredient is on offer. Three pictures alone would not do,
    // since they could still be those of the step before; the wanted one must be among them. That
    // also makes the result fit for locationOf().
    Placements awaitPlacements(const std::string& ingredient)
    {
        require(until(30000, [&] {
            const Placements seen = placements();
            return seen.size() == 3 &&
                   std::ranges::any_of(seen, [&](const auto& at) { return at.second == ingredient; });
        }));
        return placements();
    }

    // The ingredient must be among the placements, as the result of the search is used unchecked.
    // awaitPlacements() sees to that when it is given the same ingredient.
    static std::string locationOf(const Placements& placements, const std::string& ingredient)
    {
        return std::ranges::find_if(placements, [&](const auto& at) { return at.second == ingredient; })->first;
    }

    // Needs the figure to be in the scene at the moment of the call, and gives "nobody" when none
    // of the three is. cook() therefore asks once, at the first step, and keeps the answer.
    static std::string helper()
    {
        for (const char* name : HELPERS) {
            if (scene::armature(name))
                return name;
        }
        return "nobody";
    }

    // False while the figure is not on show, while it plays another animation, and while the named
    // one still runs.
    bool hasFinished(const std::string& figure, std::string_view animation)
    {
        const auto seen = scene::armature(figure);
        return seen && seen->animation == animation && !seen->isPlaying;
    }

    /// Fetches what lies at the location and carries it to the basket. Returns once it lies there, with the figure off
    /// the board.
    void fetch(const std::string& figure, const std::string& location)
    {
        place(figure, location);
        // The figure stays on the location until the pick-up has played to its end; it is lifted
        // and put on the school only then.
        require(until(5000, [&] { return hasFinished(figure, "pick_up"); }));
        lift(figure, location);
        place(figure, "school");
        // Either sign will do. After the last step the kitchen takes the town's place, and the
        // figure may be gone before it is seen at rest.
        require(until(5000, [&] { return hasFinished(figure, "update_basket") || scene::armature("kitchen"); }));
        lift(figure, "school");
    }

    /// Takes the right ingredient at each step, or a wrong one at the steps given. Gives the placements of each step.
    std::vector<Placements> cook(const std::vector<int>& wrongSteps = {})
    {
        const std::vector<std::string> recipe = readRecipe();
        std::vector<Placements> steps;
        for (std::size_t step = 0; step < recipe.size(); ++step) {
            const Placements lying = awaitPlacements(recipe[step]);
            // It waits at the school as each step begins, unless it was lifted from there.
            if (step == 0)
                _helper = helper();
            steps.push_back(lying);
            std::string location = locationOf(lying, recipe[step]);
            // Wrong steps are counted from 1, so cook({1}) errs at the first. The wrong location
            // is the first other key of the map, which is sorted by name: "shop" when the right
            // one is "park", otherwise "park".
            if (std::ranges::find(wrongSteps, static_cast<int>(step) + 1) != wrongSteps.end())
                location = std::ranges::find_if(lying, [&](const auto& at) { return at.first != location; })->first;
            fetch(_helper, location);
        }
        return steps;
    }

    /// The figure that fetched the last recipe.
    std::string _helper;

    static bool showsTown() { return scene::armature("basket_ingredients").has_value(); }
};

/// The bounds of the pictures that the armature shows, in the order of its slots. None of them is mirrored.
std::vector<Rect> picturesWithin(const std::string& holder)
{
    const Rect bounds = scene::armature(holder).value().bounds;
    std::vector<Rect> pictures;
    for (const scene::SeenArmature& seen : scene::armatures("reciperace/*")) {
        if (isFood(seen) && contains(bounds, seen.bounds.center())) {
            pictures.push_back(seen.bounds);
            // The determinant of the transform turns negative when one axis is flipped: a = -1 and
            // d = 1 without skew give -1. A mirrored picture is reported as a failure but still
            // collected, so the caller's measurements go on.
            const Matrix toStage = seen.object->toStage();
            EXPECT_GT(toStage.a * toStage.d - toStage.b * toStage.c, 0) << seen.name << " is mirrored in " << holder;
        }
    }
    return pictures;
}

/// Each after the one before it: further along its row in the reading direction, or at the start of a lower row.
::testing::AssertionResult readInOrder(const std::vector<Rect>& pictures, bool isRightToLeft)
{
    // Turns horizontal distances round for right-to-left reading: a step from x = 200 to x = 120
    // is -80, and counts as 80 along the row.
    const double along = isRightToLeft ? -1 : 1;
    std::size_t rowStart = 0;
    for (std::size_t i = 1; i < pictures.size(); ++i) {
        const Point before = pictures[i - 1].center();
        const Point place = pictures[i].center();
        // Left to right, take centres at (100,100), (200,105) and (110,180). The second is in the
        // row, 5 lower and 100 further along. The third starts a row: it is 75 lower than the
        // second and only 10 beyond the start of the row above. A picture that fits neither case
        // fails the check.
        const bool isInRow = std::abs(place.y - before.y) < 30 && along * (place.x - before.x) > 30;
        const bool startsRow = place.y > before.y + 30 && along * (place.x - pictures[rowStart].center().x) < 30;
        if (!isInRow && !startsRow)
            return ::testing::AssertionFailure() << "picture " << i + 1 << " at " << place.x << "," << place.y
                                                 << " after " << before.x << "," << before.y;
        // The next row is measured against the start of this one, so rows may drift by less than
        // 30 each.
        if (startsRow)
            rowStart = i;
    }
    return ::testing::AssertionSuccess();
}

/// Side by side within the basket's rim, none over another.
::testing::AssertionResult standApart(const std::vector<Rect>& pictures, std::string_view rimPath)
{
    // Only the left and right edges of the rim bind, so pictures may rise above it.
    const Rect rim = scene::bone(rimPath).value().bounds;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].x < rim.x || pictures[i].right() > rim.right())
            return ::testing::AssertionFailure() << "picture " << i + 1 << " reaches beyond the rim";
        // Compares with the earlier pictures only, which covers each pair once.
        for (std::size_t j = 0; j < i; ++j) {
            if (pictures[i].intersects(pictures[j]))
                return ::testing::AssertionFailure() << "picture " << i + 1 << " lies over picture " << j + 1;
        }
    }
    return ::testing::AssertionSuccess();
}

class RecipeRaceSeedJourney : public RecipeRaceJourney, public ::testing::WithParamInterface<int> {
protected:
    RecipeRaceSeedJourney() : RecipeRaceJourney(GetParam()) {}
};

// Plays all 25 levels in one run. The level is chosen once, and from then on the game moves to the
// next by itself, so each pass has to see the unlock before it reads another recipe.
TEST_P(RecipeRaceSeedJourney, APlayerWhoReadsTheSketchbookCooksEveryRecipe)
{
    startLevel(1);
    std::map<std::string, int> helpers;
    for (int level = 1; level <= 25; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const std::vector<Placements> steps = cook();
        EXPECT_EQ(currentScreen(), "Recipe Race level " + std::to_string(level));
        // Steps per level, looked up by level - 1: level 12 has 4 and level 13 goes back to 2.
        const int expectedSteps[] = {1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 2, 3, 3, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4};
        EXPECT_EQ(steps.size(), static_cast<std::size_t>(expectedSteps[level - 1]));
        for (const Placements& step : steps) {
            // A set drops repeats, so a size of 3 means that no picture was offered twice within
            // the step.
            std::set<std::string> pictures;
            for (const auto& [location, ingredient] : step)
                pictures.insert(ingredient);
            EXPECT_EQ(pictures.size(), 3u) << "three different pictures";
        }
        ++helpers[_helper];
        ASSERT_TRUE(until(30000, [&] { return unlockedLevel() == level + 1; }));
    }
    ASSERT_TRUE(untilSeen(30000, "games/level_number", "coming_soon"));
    ASSERT_TRUE(until(10000, "Game finished"));
    // Winning the last level still raises the count, to one past the levels there are.
    EXPECT_EQ(unlockedLevel(), 26);
    EXPECT_EQ(helpers.count("chef"), 0u);
    EXPECT_GE(helpers.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RecipeRaceSeedJourney, ::testing::Values(1, 2, 3));

struct Direction {
    const char* language;
    bool isRightToLeft;
};

class RecipeRaceLanguageJourney : public RecipeRaceJourney, public ::testing::WithParamInterface<Direction> {};

TEST_P(RecipeRaceLanguageJourney, TheSketchbookAndTheBasketsReadInTheLanguagesDirection)
{
    const bool isRightToLeft = GetParam().isRightToLeft;
    install(GetParam().language);
    startLevel(9);
    const std::vector<std::string> recipe = readRecipe();
    ASSERT_EQ(recipe.size(), 3u);
    EXPECT_TRUE(readInOrder(picturesWithin("reciperace/sketchbook"), isRightToLeft)) << "the sketchbook";
    for (std::size_t step = 0; step < recipe.size(); ++step) {
        const std::string location = locationOf(awaitPlacements(recipe[step]), recipe[step]);
        if (step == 0)
            _helper = helper();
        fetch(_helper, location);
        // With three steps this holds for the second alone. After the first the basket has one
        // picture and so no order to check, and after the last the kitchen replaces the town.
        if (step > 0 && step + 1 < recipe.size()) {
            EXPECT_TRUE(readInOrder(picturesWithin("basket_ingredients"), isRightToLeft)) << "the town's basket";
        }
    }
    ASSERT_TRUE(untilSeen(10000, "kitchen", "good_recipe"));
    wait(1500);
    const std::vector<Rect> basket = picturesWithin("reciperace/basket");
    // The count is checked as well because readInOrder() accepts an empty list.
    EXPECT_EQ(basket.size(), 3u);
    EXPECT_TRUE(readInOrder(basket, isRightToLeft)) << "the chef's basket";
    ASSERT_TRUE(untilSeen(10000, "kitchen", "making_recipe"));
    wait(500);
    EXPECT_TRUE(readInOrder(picturesWithin("reciperace/basket_with_hands"), isRightToLeft)) << "over the pot";
}

TEST_P(RecipeRaceLanguageJourney, AFullBasketHoldsItsPicturesSideBySide)
{
    install(GetParam().language);
    startLevel(12);
    const std::vector<std::string> recipe = readRecipe();
    ASSERT_EQ(recipe.size(), 4u);
    // All steps but the last go through fetch(). The last is played by hand below, since fetch()
    // may return only when the kitchen is there, too late to measure the full basket in the town.
    for (std::size_t step = 0; step + 1 < recipe.size(); ++step) {
        const std::string location = locationOf(awaitPlacements(recipe[step]), recipe[step]);
        if (step == 0)
            _helper = helper();
        fetch(_helper, location);
    }
    place(_helper, locationOf(awaitPlacements(recipe.back()), recipe.back()));
    ASSERT_TRUE(until(5000, [&] { return hasFinished(_helper, "pick_up"); }));
    place(_helper, "school");
    // Measures once the basket's animation for four pictures has stopped, so that none is still on
    // its way.
    ASSERT_TRUE(until(5000, [] {
        const auto basket = scene::armature("basket_ingredients", "four");
        return basket && !basket->isPlaying;
    }));
    const std::vector<Rect> town = picturesWithin("basket_ingredients");
    EXPECT_EQ(town.size(), 4u);
    EXPECT_TRUE(standApart(town, "basket_ingredients/basket_front")) << "the town's basket";
    EXPECT_TRUE(readInOrder(town, GetParam().isRightToLeft)) << "the town's basket";

    ASSERT_TRUE(untilSeen(10000, "kitchen", "good_recipe"));
    wait(1500);
    EXPECT_TRUE(standApart(picturesWithin("reciperace/basket"), "kitchen/basket/basket_front")) << "the chef's basket";
}

INSTANTIATE_TEST_SUITE_P(Languages, RecipeRaceLanguageJourney,
                         ::testing::Values(Direction{"en", false}, Direction{"ar", true}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(RecipeRaceJourney, TheOmeletteNeedsTheEggFromThePark)
{
    startLevel(1);
    const std::vector<std::string> recipe = readRecipe();
    EXPECT_THAT(recipe, ElementsAre("reciperace/egg"));
    const Placements lying = awaitPlacements("reciperace/egg");
    EXPECT_EQ(lying.at("park"), "reciperace/egg");
    EXPECT_EQ(helper(), "painter");
}

TEST_F(RecipeRaceJourney, AWrongBasketRepeatsTheLevelWithTheSamePlacements)
{
    startLevel(5);
    const std::vector<Placements> first = cook({1});
    const std::string figure = _helper;
    ASSERT_TRUE(until(8000, "76_wrong_ingredients"));
    // Counted after the wrong ending and compared after the second round, so a screen reported
    // again for the repeat would show as a difference.
    const std::size_t screens = events().count("Recipe Race level 5");

    const std::vector<Placements> second = cook();
    EXPECT_EQ(first, second);
    EXPECT_EQ(_helper, figure);
    EXPECT_EQ(events().count("Recipe Race level 5"), screens) << "no title and no new screen";
    ASSERT_TRUE(until(30000, [&] { return unlockedLevel() == 6; }));
}

TEST_F(RecipeRaceJourney, TheFirstLessonHintsAtTheParkAndThenAtTheSchool)
{
    startLevel(1);
    ASSERT_TRUE(until(60000, showsTown));
    // Both hints are timed from the moment the town shows: the voice after 5 seconds, the pointer
    // after 10, each within a tenth of a second.
    const Milliseconds start = now();
    const auto pointer = [](std::string_view animation) {
        return scene::armature("racipe_race_tutorial", animation).has_value();
    };

    ASSERT_TRUE(until(6000, "79c_tutorial_placePainter"));
    EXPECT_NEAR(now() - start, 5000, 100);
    EXPECT_FALSE(pointer("place_figure_park"));
    ASSERT_TRUE(until(6000, [&] { return pointer("place_figure_park"); }));
    EXPECT_NEAR(now() - start, 10000, 100);
    // Long enough for another voice hint at the same pace; the count shows that it is spoken once.
    wait(15000);
    EXPECT_EQ(events().count("79c_tutorial_placePainter"), 1u);

    place("painter", "park");
    // Placing the figure starts the same 5 and 10 seconds anew, now for the way to the school.
    const Milliseconds placed = now();
    settle();
    EXPECT_FALSE(scene::armature("racipe_race_tutorial")) << "the shade goes at once";
    ASSERT_TRUE(until(6000, "79d_tutorial_takeeggToChef"));
    EXPECT_NEAR(now() - placed, 5000, 100);
    ASSERT_TRUE(until(6000, [&] { return pointer("place_figure_school"); }));
    EXPECT_NEAR(now() - placed, 10000, 100);

    lift("painter", "park");
    place("painter", "school");
    settle();
    EXPECT_FALSE(scene::armature("racipe_race_tutorial"));
}

TEST_F(RecipeRaceJourney, AnotherFigureIsToldToTryAgainAndItsMoveIsTheHelpersOnlyWhenItWaits)
{
    startLevel(1);
    ASSERT_TRUE(until(60000, showsTown));
    place("chef", "park");
    ASSERT_TRUE(until(1000, "79_try_again"));
    // Gives the painter time to react to the chef's move, which it must not do.
    wait(1000);
    EXPECT_EQ(scene::armature("painter")->animation, "establish_idle");
    lift("chef", "park");

    // During the pick-up the doctor is put on the school: once the egg is picked up, the painter drops it there.
    place("painter", "park");
    // Puts the doctor's move well inside the pick-up, before the painter is ready for the next
    // one.
    wait(300);
    place("doctor", "school");
    ASSERT_TRUE(until(5000, [&] { return hasFinished("painter", "update_basket") || scene::armature("kitchen"); }));
    EXPECT_TRUE(until(15000, [] { return scene::armature("kitchen", "good_recipe").has_value(); }));
}

TEST_F(RecipeRaceJourney, WhatIsDoneBeforeTheFirstStepIsForgotten)
{
    unlockUpTo(2);
    launchToSelection();
    startGame();
    skipOpening();
    // No level yet: nothing to do, and nothing to remember.
    place("fireman", "school");
    chooseLevel(2);
    // While the chef asks for help, the chef stands on the school.
    ASSERT_TRUE(untilSeen(30000, "kitchen", "challenge_enter"));
    lift("fireman", "school");
    place("chef", "school");

    const std::vector<std::string> recipe = readRecipe();
    const std::string location = locationOf(awaitPlacements(recipe.at(0)), recipe.at(0));
    const std::string figure = helper();
    lift("chef", "school");
    place(figure, location);
    ASSERT_TRUE(until(5000, [&] { return hasFinished(figure, "pick_up"); }));
    // Time in which the chef's earlier stay on the school would have led to a drop, had it been
    // remembered. The town still on show and the basket at "zero" tell that it was not.
    wait(3000);
    EXPECT_TRUE(showsTown()) << "the ingredient was not dropped without a move";
    EXPECT_EQ(scene::armature("basket_ingredients")->animation, "zero");
    EXPECT_THAT(takeErrors(), IsEmpty());
}

TEST_F(RecipeRaceJourney, TheLastDishAndItsIngredientsOutliveTheirLevelsAssets)
{
    startLevel(25);
    cook();
    ASSERT_TRUE(untilSeen(20000, "kitchen", "good_recipe"));
    wait(1000);
    // These references are held past the level so that each armature can still be asked whether it
    // was destroyed after it has left the scene.
    std::vector<Ref<Armature>> cooked;
    for (const scene::SeenArmature& seen : scene::armatures("ingredients_level_25"))
        cooked.push_back(seen.object);
    ASSERT_EQ(cooked.size(), 4u);
    ASSERT_TRUE(untilSeen(20000, "kitchen", "present_recipe"));
    cooked.push_back(scene::armature("recipe_level_25").value().object);

    // The level's assets go before the cup comes, and the kitchen stays behind it.
    ASSERT_TRUE(untilSeen(20000, "games/level_number", "coming_soon"));
    EXPECT_TRUE(scene::armature("kitchen"));
    for (const Ref<Armature>& armature : cooked)
        EXPECT_FALSE(armature->isDestroyed());

    ASSERT_TRUE(until(10000, "Game finished"));
    // Outliving the level must not mean staying for good: shortly after the game's end the same
    // armatures have to be destroyed.
    wait(100);
    for (const Ref<Armature>& armature : cooked)
        EXPECT_TRUE(armature->isDestroyed());
}

TEST_F(RecipeRaceJourney, LeavingIsClean)
{
    const auto pickUp = [this] {
        const std::vector<std::string> recipe = readRecipe();
        const std::string location = locationOf(awaitPlacements(recipe.at(0)), recipe.at(0));
        place(helper(), location);
        wait(300);
    };
    // Goes on from a pick-up, lets it finish, and stops 300 ms after the figure is put on the
    // school.
    const auto drop = [&] {
        pickUp();
        require(until(5000, [&] { return hasFinished(helper(), "pick_up"); }));
        place(helper(), "school");
        wait(300);
    };
    // Each row brings the game to one moment and returns there, so that leaving is tried in the
    // midst of it. The waits are kept short on purpose where an animation has to be still running.
    expectLeavingIsClean({
        {"during the title", 3, [this] { wait(500); }},
        {"during the intro", 1, [this] { require(until(8000, "69_make_omlet_tut")); }},
        {"as the helper speaks", 2, [this] { require(until(30000, "will_get_it")); }},
        {"as the sketchbook leaves", 2, [this] { require(untilSeen(40000, "kitchen", "ingredients_exit")); }},
        {"with the hints on", 1,
         [this] {
             require(until(60000, showsTown));
             // The pointer comes 10 seconds after the town shows, so at 10.5 both hints have been
             // given.
             wait(10500);
         }},
        {"during a pick-up", 4, pickUp},
        {"during a drop", 4, drop},
        {"during the good ending", 2,
         [this] {
             cook();
             require(untilSeen(10000, "kitchen", "making_recipe"));
         }},
        {"during the bad ending", 3,
         [this] {
             cook({1});
             require(until(10000, "76_wrong_ingredients"));
         }},
        {"as the next level loads", 2,
         [this] {
             cook();
             // The row for level 2 waits for the assets of 3, and so leaves between two levels.
             require(until(30000, "Loading assets subeset: 3"));
         }},
    });
}

} // namespace
} // namespace lunko::testing
