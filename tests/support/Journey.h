#pragma once

#include "support/RuntimeTest.h"
#include "tools/drive/Driver.h"

namespace lunko::testing {

namespace scene = tools::scene;

/// Plays a whole application as a child would: it sees the `scene`, hears the sounds, and has the screen and the board
/// to act on. An action that a player could not do throws, and so ends the test. A journey that fails also prints what
/// was visible and leaves a screenshot.
class Journey : public RuntimeTest {
public:
    /// Starts the application; if it is running, again, on the same storage. Before the first launch a test may fill
    /// `runtime().storage()`, replace extensions and add routes to the server.
    void launch();
    /// Ends the application; `launch` starts it on that device.
    void restart(const TestDevice& device) override;
    using RuntimeTest::restart;

    /// Throws before `launch`.
    tools::Driver& driver() { return _driver.value(); }

    void tap(std::string_view bonePath) { driver().tap(bonePath); }
    /// First runs until the bone can be tapped, for at most that long.
    void tapWithin(Milliseconds limit, std::string_view bonePath);
    void touch(Point point) { driver().touch(point); }
    void type(std::string_view bonePath, std::string_view text) { driver().type(bonePath, text); }

    void place(std::string_view figure, std::string_view location) { driver().place(figure, location); }
    void lift(std::string_view figure, std::string_view location) { driver().lift(figure, location); }
    /// Places the figure and lifts it again.
    void visit(std::string_view figure, std::string_view location);
    void press() { driver().press(); }

    /// For ASSERT_TRUE: runs until `scene::armature` finds one.
    [[nodiscard]] ::testing::AssertionResult untilSeen(Milliseconds limit, std::string_view armatureName,
                                                       std::string_view animation = {});
    /// Whether a visible text holds that text.
    static bool showsText(std::string_view text);

    /// The file names of the sounds that are playing.
    static std::vector<std::string> playingSounds();
    /// Whether one of those holds that text.
    static bool isSounding(std::string_view namePart);

    tools::Driver::Stats stats() { return driver().stats(); }
    /// Writes the screen to shots/NAME.png in the build folder, and gives that path.
    std::string shot(std::string_view name);

protected:
    explicit Journey(tools::ApplicationFactory makeApplication, const TestDevice& device = {.isOnline = true});
    ~Journey() override;

private:
    void describeScreen();

    tools::ApplicationFactory _makeApplication;
    std::optional<tools::Driver> _driver;
};

} // namespace lunko::testing
