#include "edition/LunkoTownModule.h"
#include "edition/gamesmode/reciperace/RecipeRaceConstants.h"
#include "edition/gamesmode/reciperace/RecipeRaceView.h"
#include "edition/gamesmode/reciperace/unlock/RecipeRaceUnlockBuilder.h"
#include "host/headless/HeadlessHost.h"
#include "library/LunkoModule.h"
#include "library/media/SoundMixer.h"
#include "library/toy/ToyTypeModules.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"

namespace lunko::tools {

namespace {

using namespace reciperace;

constexpr int LAST_LEVEL = 25;
constexpr int STEPS = 4;
constexpr int ROUNDS = 100;
constexpr int FRAMES_A_ROUND = 10;
constexpr int FRAMES_TO_LOAD = 30;

void playFrames(host::HeadlessHost& host, int count)
{
    for (int frame = 0; frame < count; ++frame) {
        host.step();
        runtime().worldClock().advanceTime(1.0 / 60);
        runtime().renderer().flatten();
    }
}

Milliseconds frameTime(host::HeadlessHost& host)
{
    Cost cost;
    for (int round = 0; round < ROUNDS; ++round)
        cost.addRound(FRAMES_A_ROUND, [&] { playFrames(host, FRAMES_A_ROUND); });
    return cost.processorTime();
}

void measure(Report& report)
{
    const TemporaryFolder storage;
    host::HeadlessHost host({.device = {.kind = host::DeviceKind::Android, .storageDirectory = storage.path()}});
    runtime().renderer().start();
    Injector injector;
    injector.install(LunkoModule());
    injector.install(ToyTypeBLEModule());
    injector.install(LunkoTownModule());
    injector.get<ISettings>()->setSelectedLanguage("en");

    const auto levelMenu = injector.get<IRecipeRaceUnlockBuilder>()->buildGamesUnlockController();
    const Ref<ISoundManager> sounds = injector.get<ISoundMixer>()->newSoundManager();
    const Ref<IRecipeRaceView> view = injector.get<IRecipeRaceView>();
    view->setNarrationSoundPlayer(sounds->newSoundPlayer());
    view->setEffectsSoundPlayer(sounds->newSoundPlayer());
    runtime().stage().displayList().addChild(std::dynamic_pointer_cast<DisplayObject>(view));
    view->beginLoad(levelMenu->unlockView());
    view->stopGameOpeningVideo();
    playFrames(host, FRAMES_TO_LOAD);
    view->prepareLevelView(LAST_LEVEL);
    playFrames(host, FRAMES_TO_LOAD);

    view->initLevel("painter", STEPS, LAST_LEVEL);
    view->addKitchenScene();
    const Milliseconds bareKitchen = frameTime(host);

    view->setNumberOfIngredientsInChefsBasket(STEPS);
    for (int step = 1; step <= STEPS; ++step)
        view->addIngredientToChefsBasketInKitchen(LAST_LEVEL, step, RecipeRaceConstants::CORRECT_ITEM);
    view->showHelpingFigureInKitchen();
    view->showGoodLevelEndingKitchenScene();
    const Milliseconds cooking = frameTime(host);
    const std::size_t quads = runtime().renderer().quadCount();
    report.check("a frame of the good ending, " + std::to_string(quads) + " quads, processor", cooking, "ms", 1);
    report.show("the kitchen at rest", bareKitchen, "ms");
}

const Figure FIGURE("recipe-race", "Recipe Race's last dish being cooked", measure);

} // namespace

} // namespace lunko::tools
