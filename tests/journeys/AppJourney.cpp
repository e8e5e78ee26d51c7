/*
 * Leads the application from screen to screen by touches, the board's button and placed figures,
 * and after a step waits for the event or animation that proves it has followed. The steps build
 * on each other: launchInto() needs the toolbar, which needs the tutorial, which needs the main
 * menu. A wait that fails becomes an exception through require(), so no later step runs on the
 * wrong screen. The lists of stories and languages come from the application's own tables, so
 * tests follow when those change.
 */
#include "AppJourney.h"

#include "LunkoTown.h"
#include "edition/settings/LunkoTownLanguagesSettings.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "edition/storiesmode/storiesInfo/StoriesInfoAssets.h"
#include "installation/Installation.h"
#include "library/MainSwitcherViewController.h"
#include "runtime/display/Stage.h"
#include "runtime/storage/Storage.h"

namespace lunko::testing {
namespace {

constexpr const char* TOOLBAR = "modes_selection_toolbar";

} // namespace

const std::vector<EditionStory>& editionStories()
{
    // Built at the first call and then shared. If building throws, the next call tries again.
    static const std::vector<EditionStory> stories = [] {
        std::vector<EditionStory> stories;
        for (const auto& [figure, location] : StoriesModeConfigurationsProvider::STORIES) {
            const auto* narrations = std::ranges::find(StoriesInfoAssets::NARRATIONS, std::string_view(figure),
                                                       &StoriesInfoAssets::FigureNarrations::figureAlias);
            // A story without narrations stops the tests here, rather than being passed over
            // unnoticed.
            if (narrations == std::end(StoriesInfoAssets::NARRATIONS))
                throw std::logic_error(std::string("The stories mode has no narrations for the ") + figure);
            stories.push_back({figure, location, std::string(narrations->invite), std::string(narrations->options),
                               std::string(narrations->specificOptions)});
        }
        return stories;
    }();
    return stories;
}

std::string storiesModeNarration(std::string_view name, const std::string& language)
{
    return "languages/storiesmode/" + language + '/' + std::string(name) + ".mp3";
}

// Journey gets a function that makes the application, not the application itself, so it can choose
// when to make one.
AppJourney::AppJourney(const TestDevice& device) : Journey([] { return make<LunkoTown>(); }, device) {}

void AppJourney::require(const ::testing::AssertionResult& result)
{
    // A failed expectation would be noted and the test would go on; the exception ends it, with
    // the result's message as its reason.
    if (!result)
        throw Error(result.message());
}

void AppJourney::install(const std::string& language)
{
    installFirstRun(language);
}

void AppJourney::launchToMainMenu()
{
    // A test that needs another language calls install() first; the content is then found here and
    // left alone.
    if (!runtime().storage().exists(CONTENT_ROOT))
        install();
    launch();
    require(until(60000, "130_please_press_button"));
}

void AppJourney::launchToToolbar()
{
    launchToMainMenu();
    press();
    require(until(10000, "MainTutorial"));
    playTutorial();
}

void AppJourney::launchInto(Mode mode)
{
    launchToToolbar();
    chooseMode(mode);
}

void AppJourney::playTutorial()
{
    // Once the skip button has come to rest.
    require(untilSeen(10000, "x_bt_ui", "idle"));
    tap("x_bt");
    // The tap alone proves little: the tutorial is over only when the toolbar is sliding in.
    require(until(10000, isToolbarOnShow));
}

void AppJourney::playStartScene()
{
    require(until(60000, "2_locations_place_me"));
    wait(200);
}

void AppJourney::playLocationsScene()
{
    for (const char* location : {"park", "school", "townsquare"})
        visit("fireman", location);
    // The shop comes last, as the friends scene is awaited right after it.
    place("fireman", "shop");
    require(until(60000, "Starting main tutorial friends scene"));
    wait(200);
}

void AppJourney::playFriendsScene()
{
    place("painter", "park");
    place("doctor", "school");
    place("chef", "townsquare");
    require(until(60000, "24_discover_lunko_town"));
}

void AppJourney::chooseMode(Mode mode)
{
    // The order must match that of Mode, whose value is the index: Mode::Games is 1 and gives
    // "games_idle".
    constexpr const char* BUTTONS[] = {"stories_idle", "games_idle", "create_idle", "videos_idle"};

    // A press is lost while the toolbar leaves, and soon after another press; one that is sliding away is out of reach.
    const char* button = BUTTONS[static_cast<int>(mode)];
    // Each round presses only if the toolbar isn't on show, then gives the button up to 600 to
    // come within reach. After 20 rounds the loop gives up and leaves it to the tap below.
    for (int presses = 0; !driver().canTap(button) && presses < 20; ++presses) {
        if (!isToolbarOnShow())
            press();
        host().until(600, [&] { return driver().canTap(button); });
    }
    tap(button);
    // Taken before the wait and held by reference, so the toolbar can still be asked whether it
    // plays once it has left the stage.
    const Ref<Armature> toolbar = scene::armature(TOOLBAR).value().object;
    require(until(10000, [&] { return !toolbar->isPlaying(); }));
}

void AppJourney::loseAndRegainBoard()
{
    driver().setBoardOn(false);
    // The lost connection must have been noticed before the board returns, or the next wait would
    // be met at once by the screen from before.
    require(until(10000, [this] { return currentScreen() == "ReconnectMode"; }));
    wait(1000);
    driver().setBoardOn(true);
    // currentScreen() is the last one opened, so this holds only when another screen has opened
    // after the reconnect screen.
    require(until(30000, [this] { return currentScreen() != "ReconnectMode"; }));
}

bool AppJourney::isToolbarOnShow()
{
    // A toolbar that is absent, or that has finished this animation, counts as not on show.
    const auto toolbar = scene::armature(TOOLBAR, "enter");
    return toolbar && toolbar->isPlaying;
}

int AppJourney::blackPixelsAroundTheVideo()
{
    const Rect window = runtime().stage().windows().bounds();
    // A window without width means that no video is open; counting would then take in the whole
    // screen.
    if (window.width <= 0)
        throw std::runtime_error("no video is playing");
    const Bitmap screen = host().screenshot();
    int black = 0;
    for (int y = 0; y < screen.size.height; ++y)
        for (int x = 0; x < screen.size.width; ++x) {
            const std::uint8_t* pixel = &screen.pixels[std::size_t{4} * (y * screen.size.width + x)];
            // The pixel's centre decides: with a window that begins at 100, pixel 99 at 99.5 is
            // outside and pixel 100 at 100.5 inside. Only pure black counts.
            black += !window.contains({x + 0.5, y + 0.5}) && pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0;
        }
    return black;
}

std::string screenShapeName(const ::testing::TestParamInfo<Size>& shape)
{
    // Gives names such as "1280x720", since GoogleTest accepts only letters, digits and
    // underscores in them.
    return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
}

std::vector<std::string> languageCodes()
{
    const LunkoTownLanguagesSettings ours;
    std::vector<std::string> codes;
    for (const LanguageModel& language : ours.supportedLanguages())
        codes.push_back(language.languageCode());
    return codes;
}

std::string AppJourney::currentScreen() const
{
    // Before the first screen is opened, the answer is an empty text.
    const std::vector<std::string> screens = events(EventKind::Screen);
    return screens.empty() ? "" : screens.back();
}

Injector& AppJourney::injector()
{
    // Call this only after the launch, and only with LunkoTown running, as the result of the cast
    // isn't checked.
    return std::dynamic_pointer_cast<LunkoTown>(driver().application())->root()->injector();
}

IModeViewController& AppJourney::currentModeController()
{
    const auto& switcher = std::dynamic_pointer_cast<LunkoTown>(driver().application())->root()->mainSwitcher();
    // The switcher doesn't exist until the first run is over, so asking earlier throws instead of
    // following a null pointer.
    if (!switcher)
        throw std::runtime_error("no mode before the first run is over");
    return switcher->currentMode();
}

} // namespace lunko::testing
