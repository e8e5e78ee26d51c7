/*
 * Lays out the settings of the 26 levels as table rows and turns them into level factories in
 * playing order. The constructor lists the factory classes, and addFactories gives the first class
 * the first row, the second class the second row, and so on. The table and the class list must
 * therefore keep the same length and order: a row added in the middle needs a class at the same
 * place, or the later levels get their neighbours' settings.
 */
#include "edition/gamesmode/catchme/levels/CatchMeLevelsGenerator.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Ensure.h"

namespace lunko::catchme {

namespace {

using Set = LunkoTownBoardSet;
using Sick = std::vector<std::pair<std::string, int>>;

constexpr int TIMED = 3000;

/// Levels 2 to 15: figures drawn from the factory's order, at all four locations.
LevelRow drawn(int figures, int atOnce, int interval, double seconds)
{
    // The figures list is left empty here, which is what makes the row fall back on its
    // drawnFigures count.
    return {.drawnFigures = figures, .atOnce = atOnce, .interval = interval, .seconds = seconds};
}

/// Levels 16 to 26: fixed figures, their sick twins and the doctor's bags, every peek 3 seconds long.
LevelRow withSick(std::vector<std::string> figures, int atOnce, double seconds, Sick sick, int bags = 0)
{
    return {.figures = std::move(figures),
            .atOnce = atOnce,
            .interval = TIMED,
            .seconds = seconds,
            .sick = std::move(sick),
            .bags = bags};
}

} // namespace

// Builds the table afresh and returns it by value, so the caller may move rows out of it without
// touching a later call's result.
std::vector<LevelRow> CatchMeLevelsGenerator::levelTable()
{
    const auto F = [] { return std::string(Set::FIREMAN); };
    const auto P = [] { return std::string(Set::PAINTER); };
    const auto C = [] { return std::string(Set::CHEF); };
    using Factory = LevelFactory;

    // The row at index n describes level n + 1. For example, drawn(4, 2, 4500, 40) stands at index
    // 14 and is level 15: four drawn figures, two at once, peeks of 4.5 seconds, 40 seconds in
    // all.
    std::vector<LevelRow> rows{
        {.figures = {Set::DOCTOR},
         .seconds = 20,
         .narration = &ICatchMeAssets::tutorialOpeningSound,
         .isAtShopOnly = true},
        drawn(1, 1, 0, 20),
        drawn(1, 1, TIMED, 30),
        drawn(2, 1, 0, 40),
        drawn(2, 1, TIMED, 40),
        drawn(2, 2, 0, 40),
        drawn(2, 2, TIMED, 40),
        drawn(3, 1, 0, 40),
        drawn(3, 1, TIMED, 40),
        drawn(3, 2, 0, 40),
        drawn(3, 2, TIMED, 40),
        drawn(4, 1, 0, 40),
        drawn(4, 1, TIMED, 40),
        drawn(4, 2, 0, 40),
        drawn(4, 2, 4500, 40),
        withSick({P()}, 1, 30, {{Factory::SICK_PAINTER, 2}}),
        withSick({P(), C()}, 1, 40, {{Factory::SICK_PAINTER, 4}}),
        withSick({P(), C()}, 1, 40, {{Factory::SICK_CHEF, 4}, {Factory::SICK_PAINTER, 4}}),
        withSick({F(), C()}, 2, 40, {{Factory::SICK_CHEF, 2}, {Factory::SICK_FIREMAN, 2}}),
        withSick({F(), C(), P()}, 1, 50, {{Factory::SICK_FIREMAN, 6}}),
        withSick({P()}, 1, 50, {{Factory::SICK_PAINTER, 8}}, 1),
        withSick({P()}, 1, 50, {{Factory::SICK_PAINTER, 6}}, 1),
        withSick({P(), C()}, 1, 50, {{Factory::SICK_PAINTER, 8}}, 2),
        withSick({F(), C()}, 2, 50, {{Factory::SICK_FIREMAN, 8}}, 3),
        withSick({P(), C()}, 2, 60, {{Factory::SICK_CHEF, 10}}, 3),
        withSick({P(), C()}, 2, 60, {{Factory::SICK_CHEF, 10}}, 3),
    };
    // These indices are one below the level number: rows[1] is level 2 and rows[15] is level 16,
    // the first with sick figures. They must be shifted when a row is inserted before them.
    rows[1].narration = &ICatchMeAssets::levelLookWhosHidingSound;
    rows[15].narration = &ICatchMeAssets::winterNarrationSound;
    return rows;
}

// The template body can stay in this source file because the constructor below instantiates it
// here; a use from another source file would not link.
template <class... Factories>
void CatchMeLevelsGenerator::addFactories(const Ref<IBoardSet>& boardSet)
{
    std::vector<LevelRow> rows = levelTable();
    // The lengths are compared before the first access, as the expansion below indexes the rows
    // without a bounds check.
    Ensure::arraySizeEquals(rows, sizeof...(Factories));
    // The comma fold runs from left to right, so index++ hands out the rows in the order of the
    // class list, and each row is moved from just once.
    std::size_t index = 0;
    (addLevelFactory(make<Factories>(boardSet, std::move(rows[index++]))), ...);
}

CatchMeLevelsGenerator::CatchMeLevelsGenerator(const Ref<IBoardSet>& boardSet)
{
    addFactories<LevelOneTutorialFactory, Level2Factory, Level3Factory, Level4Factory, Level5Factory, Level6Factory,
                 Level7Factory, Level8Factory, Level9Factory, Level10Factory, Level11Factory, Level12Factory,
                 Level13Factory, Level14Factory, Level15Factory, Level16Factory, Level17Factory, Level18Factory,
                 Level19Factory, Level20Factory, Level21Factory, Level22Factory, Level23Factory, Level24Factory,
                 Level25Factory, Level26Factory>(boardSet);
}

} // namespace lunko::catchme
