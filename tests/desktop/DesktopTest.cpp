/*
 * Runs a program on a virtual display and checks it from outside, through its window, screen and
 * console. `launch` ends any former program, builds the environment and waits for the window,
 * whose id the later window commands use. The waiting methods rest on `until`, except `untilLine`,
 * which asks the program itself. `endProgram` gathers the evidence of a failure and runs both
 * before a new launch and on destruction.
 */
#include "desktop/DesktopTest.h"

#include "host/raster/Png.h"

#include <fmt/format.h>

#include <iostream>

namespace lunko::testing {

using ::testing::AssertionFailure;
using ::testing::AssertionResult;
using ::testing::AssertionSuccess;

namespace {

Color colorOf(const std::uint8_t* pixel)
{
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

} // namespace

bool isNear(Color one, Color other, int tolerance)
{
    for (const int shift : {0, 8, 16})
        if (std::abs(int(one >> shift & 0xFF) - int(other >> shift & 0xFF)) > tolerance)
            return false;
    return true;
}

Color colorAt(const Bitmap& picture, Point position)
{
    // Four bytes a pixel, row by row: in a picture 10 wide, the pixel at 3, 2 begins at 4 * (2 *
    // 10 + 3) = 92. Fractions of a position are cut off.
    return colorOf(&picture.pixels.at(4 * (std::size_t(position.y) * picture.size.width + std::size_t(position.x))));
}

double differenceOf(const Bitmap& one, const Bitmap& other, int tolerance)
{
    if (one.size != other.size)
        return 1;
    std::size_t count = 0;
    for (std::size_t i = 0; i < one.pixels.size(); i += 4)
        count += !isNear(colorOf(&one.pixels[i]), colorOf(&other.pixels[i]), tolerance);
    // The size counts bytes, four to a pixel: 1 differing pixel of 100 gives 4 * 1 / 400 = 0.01.
    return 4.0 * double(count) / double(one.pixels.size());
}

DesktopTest::~DesktopTest()
{
    endProgram();
}

tools::VirtualDisplay& DesktopTest::display()
{
    if (!_display)
        useDisplay({});
    return *_display;
}

VirtualSoundCard& DesktopTest::soundCard()
{
    if (!_soundCard)
        _soundCard.emplace();
    return *_soundCard;
}

void DesktopTest::launch(const std::vector<std::string>& command, tools::Environment environment)
{
    endProgram();
    // Entries already present are kept, so the test's own values come first, and the card's
    // PULSE_SERVER wins over the null one below.
    if (_soundCard)
        environment.insert(_soundCard->environment().begin(), _soundCard->environment().end());
    environment.insert({{"DISPLAY", display().name()}, {"PULSE_SERVER", "unix:/dev/null"}, {"LC_ALL", "C.UTF-8"}});
    for (const char* folder : {"HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        environment.emplace(folder, _home.path());
    for (const char* usersOwn : {"DBUS_SESSION_BUS_ADDRESS", "QT_IM_MODULE", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR",
                                 "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE"})
        environment.emplace(usersOwn, "");

    _program.emplace(command, environment);
    // The search stores the id as it goes; an empty id means no window yet. If the program ends
    // early the wait ends too, and its errors go into the exception.
    if (!until([this] { return !(_windowId = display().findWindow("LunkoTown").value_or("")).empty(); }))
        throw std::runtime_error(command.at(0) + " showed no window: " + _program->errors());
    onWindow("windowfocus");
}

void DesktopTest::onWindow(const std::string& command, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {command, _windowId});
    display().xdotool(arguments);
}

AssertionResult DesktopTest::until(const std::function<bool()>& condition)
{
    bool holds = false;
    // The wait also stops when the program exits, so `holds` records which of the two happened.
    // The condition is tried first and still counts if the program has just ended.
    tools::waitUntil([&] { return (holds = condition()) || program().exitStatus(); }, &program());
    return holds ? AssertionSuccess() : AssertionFailure() << "it never happened";
}

AssertionResult DesktopTest::untilLine(std::string_view text)
{
    return program().waitForLine(text) ? AssertionSuccess() : AssertionFailure() << "no line holds \"" << text << '"';
}

AssertionResult DesktopTest::untilColor(Point position, Color color, int tolerance)
{
    Color seen = 0;
    // `seen` keeps the last colour read, for the failure message.
    if (until([&] { return isNear(seen = colorAt(display().screenshot(), position), color, tolerance); }))
        return AssertionSuccess();
    return AssertionFailure() << fmt::format("{},{} shows #{:06X}, not #{:06X}", position.x, position.y, seen, color);
}

AssertionResult DesktopTest::tryUntilLogged(const std::string& text, const std::function<void()>& act)
{
    using Clock = std::chrono::steady_clock;
    // Starts at the clock's epoch, so the first pass acts at once; later ones act at least two
    // seconds apart.
    Clock::time_point nextTry;
    return until([&] {
        if (program().output().find(text) != std::string::npos)
            return true;
        if (Clock::now() >= nextTry) {
            act();
            nextTry = Clock::now() + std::chrono::seconds(2);
        }
        return false;
    });
}

void DesktopTest::endProgram()
{
    if (!_program)
        return;
    std::string streams;
    // The screen and the streams must be read while the program still runs, since both lose its
    // part when it ends.
    if (HasFailure()) {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // A parameterised test's name has a slash, which would read as a folder: "Plays/0" gives
        // "lunko-Plays.png".
        const std::string file = ::testing::TempDir() + "lunko-" + name.substr(0, name.find('/')) + ".png";
        host::writePng(file, display().screenshot());
        std::cerr << "The screen is in " << file << '\n';
        if (_soundCard)
            streams = _soundCard->streams();
    }
    EXPECT_EQ(_program->terminate(), 0) << "the program did not end well";
    // Asked again, because a bad exit may be the first failure.
    if (HasFailure()) {
        std::cerr << "Its output:\n" << _program->output() << "Its errors:\n" << _program->errors();
        if (_soundCard)
            std::cerr << "What its sound card played:\n" << streams;
    }
    _program.reset();
}

} // namespace lunko::testing
