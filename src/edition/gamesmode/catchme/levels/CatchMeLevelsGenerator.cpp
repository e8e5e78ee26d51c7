#include "edition/gamesmode/catchme/levels/CatchMeLevelsGenerator.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::catchme {

namespace {

using Set = LunkoTownBoardSet;
using Kind = LevelRow::Kind;
using Sick = std::vector<std::pair<std::string, int>>;

constexpr int TIMED = 3000;

/// Levels 2 to 15: figures drawn from the factory's order, at all four locations.
LevelRow drawn(int figures, int atOnce, int interval, double seconds)
{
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

std::vector<LevelRow> CatchMeLevelsGenerator::levelTable()
{
    const auto F = [] { return std::string(Set::FIREMAN); };
    const auto P = [] { return std::string(Set::PAINTER); };
    const auto C = [] { return std::string(Set::CHEF); };
    using Factory = LevelFactory;

    std::vector<LevelRow> rows{
        {.figures = {Set::DOCTOR},
         .seconds = 20,
         .narration = &ICatchMeAssets::tutorialOpeningSound,
         .kind = Kind::Tutorial,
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
    rows[1].narration = &ICatchMeAssets::levelLookWhosHidingSound;
    rows[15].narration = &ICatchMeAssets::winterNarrationSound;
    rows[20].kind = Kind::BagTutorial;
    return rows;
}

CatchMeLevelsGenerator::CatchMeLevelsGenerator(const Ref<IBoardSet>& boardSet)
{
    for (LevelRow& row : levelTable())
        addLevelFactory(make<LevelFactory>(boardSet, std::move(row)));
}

} // namespace lunko::catchme
