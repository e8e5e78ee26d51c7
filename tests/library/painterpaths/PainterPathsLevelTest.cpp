/*
 * Plays the painter paths game without a screen to touch: tests call the attach and detach rules
 * directly and then look at the figures in the game state. A level's assets must be prepared by
 * the view before its figures or guide lines can be asked for, and load() keeps that order.
 * Drawing then takes time, which play() supplies in small steps, so a test can stop in the middle
 * of a stroke or run past its end.
 */
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"

#include "ComposedTest.h"
#include "edition/gamesmode/painterpaths/PainterPathsDetachAttachLogic.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathLevelGenerator.h"
#include "library/media/SoundMixer.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/armature/WorldClock.h"

#include <set>

namespace lunko::testing {

namespace {

using namespace painterpaths;
using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

class PainterPathsLevelTest : public ComposedTest {
protected:
    Ref<IPainterPathsView> makeView()
    {
        injector.get<ISettings>()->setSelectedLanguage("en");
        return injector.get<IPainterPathsView>();
    }

    // Levels are numbered from 1 for the view but indexed from 0 in the generator, so level 3 is
    // index 2.
    Ref<IPainterPathsLevel> load(int levelNumber)
    {
        view->prepareLevelView(levelNumber);
        wait(200);
        return std::dynamic_pointer_cast<IPainterPathsLevel>(generator->getLevel(levelNumber - 1));
    }

    /// Level 3, whose paths join the park and the school, with the chef waiting on the first of them.
    void liftTheChef(std::string brushType)
    {
        const Ref<IPainterPathsLevel> level = load(3);
        const Ref<ISoundPlayer> player = injector.get<ISoundMixer>()->newSoundManager()->newSoundPlayer();
        state->initLevelFigures(level->getFigures(*view->currentLevelAssets(), player));
        state->initLevelStepGuideLines(level->getLevelStepNextGuideLines(*view->currentLevelAssets()));
        state->setBrushConfigurationType(std::move(brushType));
        rules->handleElementDetached("chef", "park");
    }

    void play(Milliseconds time)
    {
        // Each round moves the armature clock by 0.02 seconds and runs one step, so 6000 ms take
        // 300 rounds. A time that is no multiple of 20 is rounded up.
        for (Milliseconds played = 0; played < time; played += 20) {
            runtime().worldClock().advanceTime(0.02);
            step();
        }
    }

    // Members are initialised in the order they are declared: the language is set before the view
    // is made, and both state and view exist by the time rules takes them.
    const Ref<IPainterPathsView> view = makeView();
    const Ref<PainterPathLevelGenerator> generator = make<PainterPathLevelGenerator>(injector.get<IBoardSet>());
    const Ref<PainterPathsGameState> state = make<PainterPathsGameState>();
    const Ref<PainterPathsDetachAttachLogic> rules =
        make<PainterPathsDetachAttachLogic>(state, Handler<>(), injector.get<ITicker>(), view);
};

TEST_F(PainterPathsLevelTest, AnyPathMayComeFirst)
{
    std::set<std::string> firstPaths;
    // The first path is drawn anew on each load. If the four were equally likely, 40 loads would
    // miss a given one about once in 100,000 runs.
    for (int play = 0; play < 40; ++play) {
        const Ref<IPath> path = load(11)->getLevelStepNextGuideLines(*view->currentLevelAssets()).at(0);
        std::string ends;
        // The fixed order of this list gives a path the same text whichever end it starts from:
        // "parktownsquare", never "townsquarepark".
        for (const char* location : {"shop", "park", "townsquare", "school"})
            ends += path->configurationExists(location) ? location : "";
        firstPaths.insert(ends);
    }
    EXPECT_THAT(firstPaths, ElementsAre("parktownsquare", "shoppark", "shopschool", "townsquareschool"));
}

TEST_F(PainterPathsLevelTest, AFigureLeavesThePathWhenTheDrawingEnds)
{
    liftTheChef("figure");
    rules->handleElementAttached("chef", "school");
    const Ref<Sprite> chef = state->getFigure("chef")->display();
    // During the drawing the figure hangs from a bone of the path's armature and moves with it.
    // Afterwards it must have left that bone, still be visible and stand at a fixed point of the
    // stage.
    EXPECT_TRUE(dynamic_cast<Bone*>(chef->parent()));

    play(6000);
    EXPECT_FALSE(dynamic_cast<Bone*>(chef->parent()));
    EXPECT_TRUE(chef->isVisible());
    EXPECT_EQ(chef->toStage().map(Point{}), (Point{1478, 920}));
}

TEST_F(PainterPathsLevelTest, FiguresPathsAndStampsOutlastTheirAssets)
{
    liftTheChef("figure");
    rules->handleElementAttached("chef", "school");
    play(1000);
    // The level goes away in the middle of the stroke, while the state still holds the figure. The
    // rest of the test passes if nothing throws or crashes, including in the steps played after
    // the state is cleared.
    view->destroyLevel(3);

    EXPECT_EQ(state->getFigure("chef")->locationAlias(), "school");
    state->getFigure("chef")->stopAnimationsAndHide();
    state->clear();
    play(6000);
}

TEST_F(PainterPathsLevelTest, OnlyFiguresHaveBrushes)
{
    const auto placeTheChef = [this] { rules->handleElementAttached("chef", "school"); };
    // Lifting the chef works with this type too; the error comes only when he is placed and a
    // brush is needed.
    liftTheChef("path");
    EXPECT_THAT(placeTheChef, ThrowsMessage<Error>("No brush configuration exists for the current path."));
    state->setBrushConfigurationType("location");
    EXPECT_THAT(placeTheChef, ThrowsMessage<Error>("Configuration not available"));
}

TEST_F(PainterPathsLevelTest, ABrushIsItsDefaultOrDrawnFromItsList)
{
    const std::vector<std::string> names{"wide", "thin"};
    std::set<std::string> drawn;
    // With even draws, 20 strokes would miss one of the two names about twice in a million runs.
    for (int stroke = 0; stroke < 20; ++stroke)
        drawn.insert(BrushConfiguration(names).getBrushAnimationName());
    EXPECT_THAT(drawn, ElementsAre("thin", "wide"));
    // A default wins over the list, and without one there must be a list with at least one name.
    EXPECT_EQ(BrushConfiguration(names, "round").getBrushAnimationName(), "round");
    EXPECT_THROW(BrushConfiguration{std::nullopt}, Error);
    EXPECT_THROW(BrushConfiguration{std::vector<std::string>()}, Error);
}

} // namespace

} // namespace lunko::testing
