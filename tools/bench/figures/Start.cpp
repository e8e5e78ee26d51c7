#include "LunkoTown.h"
#include "host/headless/HeadlessHost.h"
#include "host/window/QtApplication.h"
#include "host/window/WindowHost.h"
#include "installation/Installation.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <ctime>
#include <sstream>

namespace lunko::tools {

namespace {

constexpr int ROUNDS = 5;
constexpr int SHOWN_MILLISECONDS = 4000;
constexpr int HIDDEN_MILLISECONDS = 2000;
constexpr double FIRST_PICTURE_GOAL = 1.25;
constexpr double RESIDENT_GOAL = 220;
/// Tells a process of this figure which program it stands for, and where the server is.
constexpr const char* PART = "LUNKO_BENCH_PART";
constexpr const char* SERVER = "LUNKO_BENCH_SERVER";
constexpr const char* STORAGE = "LUNKO_BENCH_STORAGE";
/// Begins a line of such a process that gives a measure, among those that the application logs.
constexpr std::string_view MEASURED = "measured ";

Milliseconds monotonicNow()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

/// Prints the time of the window's first picture, then lets it show for a while, hides it and counts the frames that
/// are drawn and advanced meanwhile, and ends with what the process holds in memory.
void watch(QQuickWindow& window, const std::function<int()>& exec, const int& framesAdvanced)
{
    int framesDrawn = 0;
    int advancedBefore = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] {
        if (framesDrawn++ == 0)
            fmt::print("{}first-picture {}\n", MEASURED, monotonicNow());
    });
    QTimer::singleShot(SHOWN_MILLISECONDS, &window, [&] {
        fmt::print("{}frames-shown {}\n", MEASURED, framesDrawn);
        window.hide();
        framesDrawn = 0;
        advancedBefore = framesAdvanced;
        QTimer::singleShot(HIDDEN_MILLISECONDS, &window, [&] {
            fmt::print("{}frames-hidden {}\n", MEASURED, framesDrawn);
            fmt::print("{}frames-advanced-hidden {}\n", MEASURED, framesAdvanced - advancedBefore);
            fmt::print("{}resident {}\n", MEASURED, residentMegabytes());
            QCoreApplication::exit(0);
        });
    });
    exec();
}

/// LunkoTown as `lunkotown` starts it, at 1280 by 720.
void showApplication()
{
    host::QtApplication qt;
    host::WindowHost host({.device = {.size = {{1280, 720}},
                                      .storageDirectory = std::getenv(STORAGE),
                                      .serverUrl = std::getenv(SERVER)}});
    Ref<Object> application;
    runtime().loop().dispatch([&] { application = make<LunkoTown>(); });
    int framesAdvanced = 0;
    runtime().renderer().enterFrame.add(Handler<Seconds>::unowned([&](Seconds) { ++framesAdvanced; }));
    watch(
        host.window(), [&] { return qt.run(); }, framesAdvanced);
}

/// The yardstick: an empty Qt Quick window of the same size, with nothing of Qt set up otherwise.
void showEmptyWindow()
{
    static int argumentCount = 1;
    static char name[] = "empty";
    static char* arguments[] = {name, nullptr};
    QGuiApplication qt(argumentCount, arguments);
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    watch(
        window, [] { return QGuiApplication::exec(); }, 0);
}

/// What a process of this figure printed, by name.
std::map<std::string, double> runPart(const std::string& part, const Environment& environment, Milliseconds& started)
{
    Environment partEnvironment = environment;
    partEnvironment[PART] = part;
    started = monotonicNow();
    ChildProcess process({"/proc/self/exe", "start"}, partEnvironment);
    while (!process.waitForExit()) {
    }
    if (process.exitStatus() != 0)
        throw Error(fmt::format("the {} ended with {}: {}", part, *process.exitStatus(), process.errors()));
    std::map<std::string, double> values;
    std::istringstream lines(process.output());
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(MEASURED))
            continue;
        std::istringstream words(line.substr(MEASURED.size()));
        std::string name;
        words >> name >> values[name];
    }
    return values;
}

void measure(Report& report)
{
    if (const char* part = std::getenv(PART)) {
        std::string_view(part) == "application" ? showApplication() : showEmptyWindow();
        return;
    }

    const Server server({.root = LUNKO_CONTENT_DIR});
    // The storage of a finished first run, from which each start begins.
    const TemporaryFolder storage;
    {
        const host::HeadlessHost host({.device = {.storageDirectory = storage.path()}});
        testing::installFirstRun("en");
    }
    const Environment environment{{SERVER, server.url()}, {STORAGE, storage.path()}};
    Milliseconds application = std::numeric_limits<double>::infinity();
    Milliseconds empty = application;
    std::map<std::string, double> ofApplication;
    std::map<std::string, double> ofEmpty;
    for (int round = 0; round < ROUNDS; ++round) {
        Milliseconds started = 0;
        ofApplication = runPart("application", environment, started);
        application = std::min(application, ofApplication.at("first-picture") - started);
        ofEmpty = runPart("empty window", environment, started);
        empty = std::min(empty, ofEmpty.at("first-picture") - started);
    }

    report.show("the application's first picture, from its start", application, "ms");
    report.show("an empty Qt Quick window's", empty, "ms");
    report.check("the one over the other", application / empty, "times", FIRST_PICTURE_GOAL);
    report.show(fmt::format("frames drawn in {} s on show", SHOWN_MILLISECONDS / 1000),
                ofApplication.at("frames-shown"), "frames");
    report.check(fmt::format("frames drawn in {} s hidden", HIDDEN_MILLISECONDS / 1000),
                 ofApplication.at("frames-hidden"), "frames", 0);
    report.check("frames advanced meanwhile", ofApplication.at("frames-advanced-hidden"), "frames", 0);
    report.check("resident memory at the main menu, after 4 s", ofApplication.at("resident"), "MB", RESIDENT_GOAL);
    report.show("an empty Qt Quick window's", ofEmpty.at("resident"), "MB");
}

const Figure FIGURE("start", "The first picture, frames drawn in the background and memory at the start", measure);

} // namespace

} // namespace lunko::tools
