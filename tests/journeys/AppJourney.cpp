#include "AppJourney.h"

#include "LunkoTown.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/storage/Storage.h"

#include <filesystem>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;

const std::string CONTENT_ROOT = "com/orvix/lunkotown/";
constexpr const char* TOOLBAR = "modes_selection_toolbar";

bool belongsToAnotherLanguage(const std::string& name, const std::string& language)
{
    for (const std::string other : {"en", "fr", "ar", "de", "it"})
        if (other != language && (name == other || name.starts_with(other + "_") || name.ends_with("_" + other)))
            return true;
    return false;
}

/// Copies a folder of the server's tree as the download would, each list and content file with its marker.
void copyContent(const fs::path& from, const fs::path& to, const std::string& language)
{
    fs::create_directories(to);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string name = entry.path().filename();
        if (belongsToAnotherLanguage(name, language))
            continue;
        if (entry.is_directory()) {
            copyContent(entry, to / name, language);
            continue;
        }
        fs::copy_file(entry, to / name, fs::copy_options::overwrite_existing);
        if (name != "metadata.json")
            FileStream(to / (name + ".done"), FileStream::Mode::Write);
    }
}

} // namespace

AppJourney::AppJourney(const TestDevice& device) : Journey([] { return make<LunkoTown>(); }, device) {}

void AppJourney::require(const ::testing::AssertionResult& result)
{
    if (!result)
        throw Error(result.message());
}

void AppJourney::install(const std::string& language)
{
    const Ref<ISettings> settings = make<Settings>();
    settings->setSelectedLanguage(language);
    settings->setIsConsumerProfilePassed(true);
    settings->setBoardValidatedPassed(true);

    const fs::path root = runtime().storage().nativePath(CONTENT_ROOT);
    copyContent(contentPath("4/stories"), root / "storiesmode/stories", language);
    copyContent(contentPath("4/games"), root / "gamesmode/games", language);
    copyContent(contentPath("4/languages"), root / "languages", language);
    fs::copy_file(contentPath("4/version.json"), root / "version.json", fs::copy_options::overwrite_existing);
}

void AppJourney::launchToMainMenu()
{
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
    constexpr const char* BUTTONS[] = {"stories_idle", "games_idle", "create_idle", "videos_idle"};

    // A press is lost while the toolbar leaves, and soon after another press.
    for (int presses = 0; !isToolbarOnShow() && presses < 20; ++presses) {
        press();
        if (!isToolbarOnShow())
            wait(600);
    }
    tapWithin(3000, BUTTONS[static_cast<int>(mode)]);
    const Ref<Armature> toolbar = scene::armature(TOOLBAR).value().object;
    require(until(10000, [&] { return !toolbar->isPlaying(); }));
}

void AppJourney::loseAndRegainBoard()
{
    driver().setBoardOn(false);
    require(until(10000, [this] { return currentScreen() == "ReconnectMode"; }));
    wait(1000);
    driver().setBoardOn(true);
    require(until(30000, [this] { return currentScreen() != "ReconnectMode"; }));
}

bool AppJourney::isToolbarOnShow()
{
    const auto toolbar = scene::armature(TOOLBAR, "enter");
    return toolbar && toolbar->isPlaying;
}

std::string AppJourney::currentScreen() const
{
    const std::vector<std::string> screens = events(EventKind::Screen);
    return screens.empty() ? "" : screens.back();
}

Injector& AppJourney::injector()
{
    return std::dynamic_pointer_cast<LunkoTown>(driver().application())->root()->injector();
}

} // namespace lunko::testing
