#include "LunkoTown.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "host/headless/HeadlessHost.h"
#include "host/window/QtApplication.h"
#include "host/window/drawing/GlCanvas.h"
#include "installation/Installation.h"
#include "library/settingsandservices/Settings.h"
#include "library/toy/IToyManager.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/drive/Driver.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

#include <QEventLoop>
#include <QQuickWindow>
#include <chrono>

namespace lunko::tools {

namespace {

using Clock = std::chrono::steady_clock;
using RealMilliseconds = std::chrono::duration<double, std::milli>;

constexpr host::DeviceOptions::ScreenSize SCREEN{1280, 720};
constexpr int MEASURED_FRAMES = 600;
constexpr int DRAWING_ROUNDS = 10;
constexpr int FRAMES_A_ROUND = 30;
constexpr int SETTLING_FRAMES = 5;
constexpr Milliseconds LOAD_GOAL = 100;
constexpr double FRAME_RATE_GOAL = 60;
constexpr double RESIDENT_GOAL = 220;
/// Copies of textures not drawn lately are kept up to a budget, which fills in the first half hour.
constexpr double MOST_GROWTH = 5;
/// In an hour of play, one frame of this many is drawn.
constexpr int FRAMES_A_DRAWING = 30;

/// The story that is played: the edition's first.
constexpr StoriesModeConfigurationsProvider::Story STORY = StoriesModeConfigurationsProvider::STORIES[0];

/// A row of the games table.
struct Game {
    const char* key;
    const char* figure;
    const char* location;
};

/// LunkoTown on the headless host, installed and online, played towards a scene as a child would. Each frame and
/// action is timed by the clock, so that the longest stretch in which the board is ignored, while an asset set loads,
/// is known in real time.
class Play {
public:
    Play()
        : _host({.device = {.kind = host::DeviceKind::Android,
                            .size = SCREEN,
                            .storageDirectory = _storage.path(),
                            .serverUrl = _server.url()}})
    {
        testing::installFirstRun("en");
        _residentBeforeApplication = residentMegabytes();
        timed([this] {
            _driver.emplace(_host, [] { return make<LunkoTown>(); });
            _toys = std::dynamic_pointer_cast<LunkoTown>(_driver->application())->root()->injector().get<IToyManager>();
        });
    }

    host::HeadlessHost& host() { return _host; }
    /// What the process held in memory just before the application was made.
    double residentBeforeApplication() const { return _residentBeforeApplication; }

    void step()
    {
        timed([this] { _host.step(); });
        if (_onStep)
            _onStep();
    }

    /// After each frame.
    void onStep(std::function<void()> then) { _onStep = std::move(then); }

    void tap(std::string_view bonePath)
    {
        timed([&] { _driver->tap(bonePath); });
    }

    void touch(Point point)
    {
        timed([&] { _driver->touch(point); });
    }

    void place(std::string_view figure, std::string_view location)
    {
        timed([&] { _driver->place(figure, location); });
    }

    void lift(std::string_view figure, std::string_view location)
    {
        timed([&] { _driver->lift(figure, location); });
    }

    void press()
    {
        timed([&] { _driver->press(); });
    }

    void until(Milliseconds limit, const std::function<bool()>& condition, std::string_view what)
    {
        for (const Milliseconds end = _host.now() + limit; !condition(); step())
            if (_host.now() > end)
                throw Error(fmt::format("{} did not come within {} ms", what, limit));
    }

    void until(Milliseconds limit, std::string_view eventText)
    {
        until(
            limit, [&] { return _host.events().matchNext(eventText); }, fmt::format("\"{}\"", eventText));
    }

    void wait(Milliseconds duration)
    {
        const Milliseconds end = _host.now() + duration;
        until(
            duration + 1000, [&] { return _host.now() >= end; }, "the end of a wait");
    }

    void tapWithin(Milliseconds limit, std::string_view bonePath)
    {
        until(
            limit, [&] { return _driver->canTap(bonePath); }, fmt::format("the bone \"{}\"", bonePath));
        tap(bonePath);
    }

    /// The frame that first looks or sounds different after the action: 1 is the very next one.
    int frameOfReaction(const std::function<void()>& act)
    {
        const std::string before = looks();
        act();
        int frame = 1;
        for (; looks() == before && frame < 60; ++frame)
            step();
        return frame;
    }

    /// The longest stretch so far in which the board was ignored, or frame or action, with the screen it ended on.
    const std::pair<std::string, Milliseconds>& longestLoad() const { return _longestLoad; }

private:
    /// A load that begins and ends in one frame or action is timed with it, so its time is at most that of the longest
    /// of those; one that takes several is timed while the board is ignored.
    void timed(const std::function<void()>& work)
    {
        const bool wasLoading = !_toys || !_toys->isAttachDetachInputEnabled();
        const Clock::time_point before = Clock::now();
        work();
        const Milliseconds took = RealMilliseconds(Clock::now() - before).count();
        const bool isLoading = !_toys->isAttachDetachInputEnabled();
        if (wasLoading || isLoading)
            _loadingFor += took;
        if (!isLoading)
            noteLoad(std::max(took, std::exchange(_loadingFor, 0)));
    }

    void noteLoad(Milliseconds time)
    {
        if (time <= _longestLoad.second)
            return;
        const std::vector<std::string> screens = _host.events().texts(host::RecordedEvent::Kind::Screen);
        _longestLoad = {screens.empty() ? "the start" : screens.back(), time};
    }

    /// The armatures and their animations on show, and the sounds, videos and screens begun.
    std::string looks()
    {
        std::string looks;
        for (const scene::SeenArmature& armature : scene::armatures())
            looks += armature.name + '/' + armature.animation + ' ';
        for (const host::RecordedEvent& event : _host.events().all())
            if (event.kind != host::RecordedEvent::Kind::Log && event.kind != host::RecordedEvent::Kind::Analytics)
                looks += event.text + ' ';
        return looks;
    }

    const TemporaryFolder _storage;
    Server _server{{.root = LUNKO_CONTENT_DIR}};
    host::HeadlessHost _host;
    std::optional<Driver> _driver;
    Ref<IToyManager> _toys;
    Milliseconds _loadingFor = 0;
    std::pair<std::string, Milliseconds> _longestLoad{"none", 0};
    std::function<void()> _onStep;
    double _residentBeforeApplication = 0;
};

bool isToolbarOnShow()
{
    const auto toolbar = scene::armature("modes_selection_toolbar", "enter");
    return toolbar && toolbar->isPlaying;
}

/// From the first start through the tutorial's skip button, until the town shows with its toolbar. Gives the frames
/// from the board's button to the first that it changes.
int playToToolbar(Play& play)
{
    play.until(60000, "130_please_press_button");
    const int frames = play.frameOfReaction([&] { play.press(); });
    play.until(10000, "MainTutorial");
    play.until(
        10000, [] { return scene::armature("x_bt_ui", "idle").has_value(); }, "the skip button");
    play.tap("x_bt");
    play.until(10000, isToolbarOnShow, "the toolbar");
    return frames;
}

/// Calls the toolbar with the board's button unless it is on show, and picks the mode.
void chooseMode(Play& play, const char* button)
{
    // A press is lost while the toolbar leaves, and soon after another press.
    for (int presses = 0; !isToolbarOnShow() && presses < 20; ++presses) {
        play.press();
        if (!isToolbarOnShow())
            play.wait(600);
    }
    play.tapWithin(3000, button);
    const Ref<Armature> toolbar = scene::armature("modes_selection_toolbar").value().object;
    play.until(
        10000, [&] { return !toolbar->isPlaying(); }, "the toolbar's exit");
}

bool isWindowOpen()
{
    return runtime().stage().windows().numChildren() > 0;
}

int playToToolbarOnTown(Play& play)
{
    const int frames = playToToolbar(play);
    play.wait(1000);
    return frames;
}

int playToStoryClip(Play& play)
{
    playToToolbar(play);
    chooseMode(play, "stories_idle");
    play.until(5000, "80_start");
    const int frames = play.frameOfReaction([&] { play.place(STORY.figure, STORY.location); });
    play.lift(STORY.figure, STORY.location);
    play.until(5000, isWindowOpen, "the clip");
    play.wait(2000);
    return frames;
}

int playToVideoRoom(Play& play)
{
    playToToolbar(play);
    chooseMode(play, "videos_idle");
    play.until(5000, "96_PlaceCharacter");
    const int frames = play.frameOfReaction([&] { play.place("fireman", "park"); });
    play.until(6000, "begin get playlist");
    play.until(5000, isWindowOpen, "the player");
    play.wait(2000);
    return frames;
}

bool isSeen(std::string_view armature, std::string_view animation)
{
    return scene::armature(armature, animation).has_value();
}

/// The Varer Irurozo recording, with every figure on the stage.
int playToRecording(Play& play)
{
    playToToolbar(play);
    chooseMode(play, "create_idle");
    play.until(10000, "93_narration");
    play.wait(600);
    play.tap("x_bt");
    play.until(
        5000, [] { return isSeen("create_record", "create_idle"); }, "the record screen");
    const int frames = play.frameOfReaction([&] { play.place("chef", "park"); });
    play.wait(1000);
    play.place("painter", "shop");
    play.place("fireman", "school");
    play.place("doctor", "townsquare");
    play.wait(3000);
    return frames;
}

/// The same recording played back.
int playToWatching(Play& play)
{
    const int frames = playToRecording(play);
    play.tap("finish_bt");
    play.until(
        60000, [] { return isSeen("create_select", "idle"); }, "the select menu");
    play.tap("watch_bt");
    play.until(
        5000, [] { return isSeen("create_watch", "open_screen"); }, "the watch screen");
    play.wait(2000);
    return frames;
}

/// The game's last level, a few seconds in.
int playToLastLevel(Play& play, const Game& game)
{
    playToToolbar(play);
    make<Settings>()->setGameLevelsUnlocked(game.key, 25);
    chooseMode(play, "games_idle");
    play.until(5000, "25_start");
    const int frames = play.frameOfReaction([&] { play.place(game.figure, game.location); });
    play.lift(game.figure, game.location);
    play.until(5000, "Paying video from URL");
    play.wait(500);
    play.touch({std::min(1893.0, scene::screenBounds().right() - 60), 53});
    play.until(
        5000, [] { return scene::armature("level_menu", "menu_idle").has_value(); }, "the level menu");
    play.tap("level_menu/arrow2");
    play.wait(1000);
    play.tap("level_tab10");
    play.until(5000, "Unlock screen level number selected: 25");
    play.wait(4000);
    return frames;
}

/// The application's time for each frame, with its stage flattened as a window would.
Cost applicationTime(Play& play)
{
    Cost cost;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame)
        cost.addRound(1, [&] {
            play.step();
            runtime().renderer().flatten();
        });
    return cost;
}

/// Draws that many frames as fast as they come, each after a frame of the play when there is one.
void drawFrames(QQuickWindow& window, Play* play, int count)
{
    QEventLoop loop;
    const QMetaObject::Connection connection = QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (--count == 0)
            return loop.quit();
        if (play)
            play->step();
        window.update();
    });
    window.update();
    loop.exec();
    QObject::disconnect(connection);
}

struct FrameRates {
    double ofPlay = 0;
    double ofEmptyWindow = 0;
};

/// Of the play in a window that draws each of its frames with OpenGL, and of the same window with nothing in it. Each
/// is the best of rounds that alternate, and only one window shows at a time.
FrameRates frameRates(Play& play)
{
    const host::QtApplication qt;
    const auto makeWindow = [](QQuickWindow& window) {
        QSurfaceFormat unsynchronised = window.requestedFormat();
        unsynchronised.setSwapInterval(0);
        window.setFormat(unsynchronised);
        window.resize(SCREEN.width, SCREEN.height);
        window.setColor(Qt::black);
    };
    QQuickWindow playWindow;
    makeWindow(playWindow);
    const host::GlCanvas canvas(playWindow);
    QQuickWindow emptyWindow;
    makeWindow(emptyWindow);

    Cost played;
    Cost empty;
    const auto addRound = [](Cost& cost, QQuickWindow& window, Play* play) {
        window.show();
        drawFrames(window, play, SETTLING_FRAMES);
        cost.addRound(FRAMES_A_ROUND, [&] { drawFrames(window, play, FRAMES_A_ROUND); });
        window.hide();
    };
    for (int round = 0; round < DRAWING_ROUNDS; ++round) {
        addRound(played, playWindow, &play);
        addRound(empty, emptyWindow, nullptr);
    }
    return {1000 / played.clockTime(), 1000 / empty.clockTime()};
}

/// An empty stage on the same host.
Milliseconds emptyFrameTime()
{
    const TemporaryFolder storage;
    host::HeadlessHost host({.device = {.size = SCREEN, .storageDirectory = storage.path()}});
    runtime().renderer().start();
    Cost cost;
    for (int frame = 0; frame < MEASURED_FRAMES; ++frame)
        cost.addRound(1, [&] {
            host.step();
            runtime().renderer().flatten();
        });
    return cost.processorTimeAt(0.99);
}

void measureScene(Report& report, const std::function<int(Play&)>& reach)
{
    const Milliseconds emptyFrame = emptyFrameTime();
    Play play;
    const int reactionFrames = reach(play);
    const Cost cost = applicationTime(play);
    const std::size_t quads = runtime().renderer().quadCount();

    report.check(fmt::format("application time a frame, 99th percentile, {} quads", quads), cost.processorTimeAt(0.99),
                 "ms", 1);
    report.show("the same for an empty stage", emptyFrame, "ms");
    report.check("the frame that shows a board event", reactionFrames, "frames", 1);
    const auto& [screen, loadTime] = play.longestLoad();
    report.check("longest load, frame or action, up to " + screen, loadTime, "ms", LOAD_GOAL);
    const FrameRates rates = frameRates(play);
    report.checkAtLeast("frames a second at 1280x720 with software OpenGL", rates.ofPlay, "fps", FRAME_RATE_GOAL);
    report.show("the same window with nothing in it", rates.ofEmptyWindow, "fps");
}

/// An hour of play, a round of the modes at a time: a story's clip, the Video Room, and a game's first level.
void playRound(Play& play)
{
    chooseMode(play, "stories_idle");
    play.until(5000, "80_start");
    play.wait(1000);
    play.place(STORY.figure, STORY.location);
    play.lift(STORY.figure, STORY.location);
    play.wait(20000);

    chooseMode(play, "videos_idle");
    play.until(5000, "96_PlaceCharacter");
    play.place("fireman", "park");
    play.wait(20000);
    play.lift("fireman", "park");

    chooseMode(play, "games_idle");
    play.until(5000, "25_start");
    play.place("chef", "school");
    play.lift("chef", "school");
    play.until(5000, "Paying video from URL");
    play.wait(500);
    play.touch({std::min(1893.0, scene::screenBounds().right() - 60), 53});
    play.until(
        5000, [] { return scene::armature("level_menu", "menu_idle").has_value(); }, "the level menu");
    play.tap("level_tab1");
    play.wait(20000);
}

/// The play is drawn in a window now and then, so that its textures are unpacked and copied as they would be.
void measureHour(Report& report)
{
    const Milliseconds hour = 60 * 60 * 1000;
    const double residentAtFirst = residentMegabytes();
    Play play;
    // What the stand-in server, the headless host and the installation hold, which the application's process has not.
    const double harness = play.residentBeforeApplication() - residentAtFirst;
    playToToolbar(play);

    const host::QtApplication qt;
    QQuickWindow window;
    window.resize(SCREEN.width, SCREEN.height);
    const host::GlCanvas canvas(window);
    window.show();
    int frame = 0;
    play.onStep([&] {
        if (++frame % FRAMES_A_DRAWING == 0)
            drawFrames(window, nullptr, 1);
    });

    playRound(play);
    const double afterFirstRound = residentMegabytes();
    double most = afterFirstRound;
    std::optional<double> atHalfHour;
    int rounds = 1;
    for (; play.host().now() < hour; ++rounds) {
        playRound(play);
        most = std::max(most, residentMegabytes());
        if (!atHalfHour && play.host().now() >= hour / 2)
            atHalfHour = residentMegabytes();
    }
    const double afterLastRound = residentMegabytes();
    report.show("resident memory of the server, driver and host before the application", harness, "MB");
    report.show(fmt::format("resident memory after the first of {} rounds, without those", rounds),
                afterFirstRound - harness, "MB");
    report.check("the most after any round, without those", most - harness, "MB", RESIDENT_GOAL);
    report.show("growth from the first round to the last", afterLastRound - afterFirstRound, "MB");
    report.check("growth over the last half hour", afterLastRound - atHalfHour.value(), "MB", MOST_GROWTH);
}

void figure(const char* name, const char* title, std::function<void(Report&)> measure)
{
    static std::vector<std::unique_ptr<Figure>> figures;
    figures.push_back(std::make_unique<Figure>(name, title, std::move(measure)));
}

void figure(const char* name, const char* title, std::function<int(Play&)> reach)
{
    figure(name, title, [reach = std::move(reach)](Report& report) { measureScene(report, reach); });
}

const bool FIGURES = [] {
    figure("town", "The town with its toolbar", playToToolbarOnTown);
    figure("story-clip", "A story's clip playing in the Story Teller", playToStoryClip);
    figure("video-room", "A video playing in the Video Room", playToVideoRoom);
    figure("create-record", "Recording in the Varer Irurozo, every figure on the stage", playToRecording);
    figure("create-watch", "Watching that recording in the Varer Irurozo", playToWatching);
    figure("dora-tag-play", "Dora Tag's twenty-fifth level", [](Play& play) {
        return playToLastLevel(play, {"CatcheMe", "doctor", "townsquare"});
    });
    figure("clouds-play", "Cloud Buster's last level", [](Play& play) {
        return playToLastLevel(play, {"Clouds", "fireman", "park"});
    });
    figure("painter-play", "Painter Path's last level", [](Play& play) {
        return playToLastLevel(play, {"PainterPath", "painter", "shop"});
    });
    figure("recipe-play", "Recipe Race's last level", [](Play& play) {
        return playToLastLevel(play, {"RecipeRace", "chef", "school"});
    });
    figure("hour", "An hour of play, a round of the modes at a time", measureHour);
    return true;
}();

} // namespace

} // namespace lunko::tools
