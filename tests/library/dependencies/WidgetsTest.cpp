/*
 * Exercises on-screen widgets inside a composed runtime. The tests build a widget directly or ask
 * the injector for one, act on it through host taps or its own methods, and read back events,
 * bounds, texts or pixels. Several call a widget before it has finished loading, so the order of
 * subscribing, showing, waiting and destroying is part of what they check.
 */
#include "ComposedTest.h"
#include "installation/Installation.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/armatures/DragonValidatingTextInput.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/settingsandservices/Settings.h"
#include "library/sharedUI/LoadingScreen.h"
#include "library/sharedUI/SkipButton.h"
#include "library/sharedUI/SkipDragonButton.h"
#include "library/util/Text.h"
#include "runtime/display/Stage.h"
#include "support/SampleObjects.h"
#include "tools/drive/Scene.h"

namespace lunko::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

using WidgetsTest = ComposedTest;

TEST_F(WidgetsTest, AButtonReportsItsArgumentAndIsDeafWhileDisabled)
{
    const auto parent = make<SimpleArmature>(runtime().stage().displayList().addChild(make<Armature>(sampleRig())));
    // The blink entry is left empty, and blink() on this button is expected to throw below.
    const Ref<DragonButton> button = DragonButtonFactory::createButtonWithBone(parent, "hand", {.blink = {}}, 0);
    std::string journal;
    // Both handlers write to one journal, so it shows order as well as number. A press adds the
    // name of the animation playing at that moment and a release adds the argument 0 given at
    // creation, so one tap reads "down0".
    button->buttonDownEvent().set({this, [&] { journal += button->armature()->animationName(); }});
    button->buttonUpEvent().set({this, [&](std::optional<int> argument) { journal += toText(argument); }});

    host().tap({210, 10});
    // Two of the four taps may be heard. The second comes while the button is disabled, refresh()
    // revives it and may be repeated, and the last, at x 10, must miss.
    button->disable();
    host().tap({210, 10});
    button->refresh();
    button->refresh();
    host().tap({210, 10});
    host().tap({10, 10});

    EXPECT_EQ(journal, "down0down0");
    EXPECT_THROW(button->blink(), Error);
    EXPECT_THROW(DragonButtonFactory::createButtonWithBone(parent, "foot"), Error);
}

TEST_F(WidgetsTest, AnInputWarnsOfWhatItsRulesRefuse)
{
    // Nests a named bone in an armature of its own, so that "field" displays an armature that
    // holds "text_input".
    const auto holding = [](const char* inner) {
        return DisplayData{.armature = std::make_shared<ArmatureData>(ArmatureData{.bones = {{.name = inner}}})};
    };
    const auto rig = std::make_shared<ArmatureData>(
        ArmatureData{.bones = {{.name = "field", .displays = {holding("text_input")}},
                               {.name = "warning", .displays = {holding("warning_message")}}}});
    const Validation::Pattern word{"^[a-z]+$", true};
    // Rows give the maximum before the minimum, as setMaxAndMinConditions takes them. With a
    // maximum of 0, a minimum of 5 refuses empty text yet lets "1" pass. "7up" passes from 0 to 12
    // but fails from 1 to 12, as a value of 0 would. "Ada" fits the pattern and still fails in the
    // last row, so both rules must hold.
    const struct {
        std::optional<Validation::Pattern> pattern;
        int maximum, minimum;
        const char* text;
        bool passes;
    } cases[] = {{{}, 0, 5, "", false},     {{}, 0, 5, "1", true},     {{}, 12, 0, " 12.9 ", true},
                 {{}, 12, 0, "13", false},  {{}, 12, 1, "7up", false}, {{}, 12, 0, "7up", true},
                 {word, 0, 0, "Ada", true}, {word, 0, 0, "A1", false}, {word, 12, 1, "Ada", false}};

    injector.get<ISettings>()->setSelectedLanguage("en");
    for (const auto& [pattern, maximum, minimum, text, passes] : cases) {
        const auto form = make<SimpleArmature>(make<Armature>(rig));
        const auto input = make<DragonValidatingTextInput>(form, "field", TextInputStyle{300, 50}, "Name");
        input->initValidation(*injector.get<LocalizedTextFieldFactory>(), form, "warning",
                              {.warningMessageText = "Oops", .regularExpression = pattern});
        input->setMaxAndMinConditions(maximum, minimum);
        // Empty bounds stand for a hidden warning, which is the state before a validation and
        // after one that passes.
        EXPECT_TRUE(form->bone("warning")->bounds().isEmpty());

        input->setText(text);
        EXPECT_EQ(input->validate(), passes) << text;
        EXPECT_EQ(form->bone("warning")->bounds().isEmpty(), passes) << text;
        input->destroy();
    }
}

TEST_F(WidgetsTest, TheVideoSkipButtonIsWhollyOnEveryScreenAndFiresOnce)
{
    for (const Size screen : {Size{1280, 720}, Size{1024, 768}, Size{1600, 720}}) {
        // Coordinates and stages are set up for the new size before the button is created, so that
        // it is placed for this screen.
        injector.get<CoordinateSystem>()->setup(screen.width, screen.height);
        injector.get<Stages>()->init();
        const Ref<SkipButton> button = injector.get<ButtonsFactory>()->createSkipButton();
        int clicks = 0;
        button->clickEvent().setOneTime({this, [&] { ++clicks; }});
        button->addToScreen();

        const Rect shown = runtime().stage().overlay().bounds();
        EXPECT_LE(shown.right(), screen.width);
        // The button must begin in the last fifth of the width, beyond 1024 on a screen 1280 wide.
        EXPECT_GT(shown.x, screen.width * 0.8);
        host().tap(shown.center());
        host().tap(shown.center());
        EXPECT_EQ(clicks, 1);

        button->destroy();
        EXPECT_TRUE(runtime().stage().overlay().bounds().isEmpty());
        EXPECT_THROW(button->destroy(), Error);
    }
    // A button that was never added to the screen can be destroyed too.
    injector.get<ButtonsFactory>()->createSkipButton()->destroy();
}

TEST_F(WidgetsTest, TheAnimatedSkipButtonMayBeUsedOrDestroyedBeforeItHasLoaded)
{
    injector.get<ISkipDragonButton>()->destroy();

    const Ref<ISkipDragonButton> button = injector.get<ISkipDragonButton>();
    int releases = 0;
    button->buttonUpEvent().set({this, [&] { ++releases; }});
    runtime().stage().displayList().addChild(button->display());
    // Entering is requested before any time has passed, so the request has to outlast the loading.
    button->enterButton();
    wait(2000);
    // Taken while the button is shown, so that the tap after exitButton() hits the place where it
    // was.
    const Point middle = button->display()->bounds().center();
    host().tap(middle);

    button->exitButton();
    wait(2000);
    host().tap(middle);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(injector.get<IToyManager>()->isAttachDetachInputEnabled());
}

TEST_F(WidgetsTest, TheLoadingScreenSaysSoInItsLanguageAndMayBeDestroyedUnshownAtAnyTime)
{
    installFirstRun("fr");
    const auto readyScreen = [this] {
        const Ref<ILoadingScreen> screen = injector.get<ILoadingScreen>();
        bool isReady = false;
        screen->loadingScreenReadyEvent().set({this, [&] { isReady = true; }});
        EXPECT_TRUE(until(5000, [&] { return isReady; }));
        return screen;
    };
    // One screen is destroyed with no wait for its loading and one when ready but unshown; the
    // third goes through being shown and removed.
    injector.get<ILoadingScreen>()->destroy();
    readyScreen()->destroy();

    const Ref<View> view = runtime().stage().displayList().addChild(make<View>());
    const Ref<ILoadingScreen> screen = readyScreen();
    screen->addToView(*view);
    wait(500);
    EXPECT_THAT(tools::scene::texts(), Contains("Chargement…"));

    screen->removeFromView(*view);
    EXPECT_TRUE(view->bounds().isEmpty());
    EXPECT_THAT(tools::scene::texts(), Not(Contains("Chargement…")));
    screen->destroy();
}

TEST_F(WidgetsTest, TheLoadingScreenDimsTheWholeScreenAfterItChangesItsSize)
{
    installFirstRun();
    // White beneath, and a view laid out on the canvas as the application's root lays out its screens.
    runtime().stage().displayList().addChild(make<Quad>(4000, 4000));
    const Ref<View> view = runtime().stage().displayList().addChild(make<View>());
    const Ref<CoordinateSystem> coordinates = injector.get<CoordinateSystem>();
    // The view comes last, because applyTo lays it out by the coordinates that setup has just
    // changed.
    const auto fit = [&](Size screen) {
        runtime().stage().resize(screen);
        coordinates->setup(screen.width, screen.height);
        coordinates->applyTo(*view);
    };
    fit({1280, 720});
    const Ref<ILoadingScreen> screen = injector.get<ILoadingScreen>();
    bool isReady = false;
    screen->loadingScreenReadyEvent().set({this, [&] { isReady = true; }});
    ASSERT_TRUE(until(5000, [&] { return isReady; }));
    screen->addToView(*view);

    // The stage grows by 320 after the loading screen was added, so a shade sized once for 1280
    // would leave white uncovered.
    fit({1600, 720});
    settle();
    const Color dimmed = colorAt(800, 10);
    // White has 0xFF in its low byte, so a value under 0x80 means the shade takes away about half
    // or more. Columns 0 and 1599 are the two edges.
    EXPECT_LT(dimmed & 0xFF, 0x80u);
    EXPECT_EQ(colorAt(0, 10), dimmed);
    EXPECT_EQ(colorAt(1599, 10), dimmed);
    screen->destroy();
}

} // namespace
} // namespace lunko::testing
