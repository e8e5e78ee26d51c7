/*
 * Compares the frame time of a kitchen scene at rest with that of the same scene once its basket
 * is filled and the helping figure and good ending are showing. The view gets its sound players
 * and its place on the stage before it loads, and the level is prepared before the kitchen is
 * built.
 */
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "edition/gamesmode/reciperace/RecipeRaceView.h"
#include "edition/gamesmode/reciperace/unlock/RecipeRaceUnlockBuilder.h"
#include "library/media/SoundMixer.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Figure.h"
#include "tools/bench/GameBench.h"

namespace lunko::tools {

namespace {

using namespace reciperace;

constexpr int LAST_LEVEL = 25;
// Used for the level, the basket's size and the loop that fills it, so the three agree.
constexpr int STEPS = 4;

void measure(Report& report)
{
    GameBench bench;
    Injector& injector = bench.injector();
    const auto levelMenu = injector.get<IRecipeRaceUnlockBuilder>()->buildGamesUnlockController();
    const Ref<ISoundManager> sounds = injector.get<ISoundMixer>()->newSoundManager();
    const Ref<IRecipeRaceView> view = injector.get<IRecipeRaceView>();
    view->setNarrationSoundPlayer(sounds->newSoundPlayer());
    view->setEffectsSoundPlayer(sounds->newSoundPlayer());
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu->unlockView());
    view->stopGameOpeningVideo();
    bench.playFrames(GameBench::FRAMES_TO_LOAD);
    view->prepareLevelView(LAST_LEVEL);
    bench.playFrames(GameBench::FRAMES_TO_LOAD);

    view->initLevel("painter", STEPS, LAST_LEVEL);
    view->addKitchenScene();
    // Must be taken before the basket is filled, or the resting figure would include part of the
    // cooking.
    const Milliseconds bareKitchen = bench.frameTime();

    view->setNumberOfIngredientsInChefsBasket(STEPS);
    // Steps count from one, so the correct items of steps 1 to 4 fill the four places.
    for (int step = 1; step <= STEPS; ++step)
        view->addIngredientToChefsBasketInKitchen(LAST_LEVEL, step, RecipeRaceConstants::CORRECT_ITEM);
    view->showHelpingFigureInKitchen();
    view->showGoodLevelEndingKitchenScene();
    const Milliseconds cooking = bench.frameTime();
    // Read after the frames have been played, so that it counts the quads of the ending and not of
    // the bare kitchen.
    const std::size_t quads = runtime().renderer().quadCount();
    report.check("a frame of the good ending, " + std::to_string(quads) + " quads, processor", cooking, "ms", 1);
    report.show("the kitchen at rest", bareKitchen, "ms");
}

const Figure FIGURE("recipe-race", "Recipe Race's last dish being cooked", measure);

} // namespace

} // namespace lunko::tools
