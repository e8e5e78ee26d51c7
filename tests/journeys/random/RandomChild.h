#pragma once

#include "runtime/core/Random.h"
#include "tools/drive/Driver.h"

#include <array>

namespace lunko::testing {

/// Does to the application whatever a child could, at any speed and for no reason. The same seed does the same.
class RandomChild {
public:
    RandomChild(tools::Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// Afterwards the application is in the foreground, and the board is on and empty.
    void play(Milliseconds duration);

private:
    static constexpr std::array FIGURES{"fireman", "painter", "doctor", "chef"};
    static constexpr std::array LOCATIONS{"shop", "park", "townsquare", "school"};

    void act();
    void pause();
    void tidyUp();

    void placeFigure();
    void liftFigure();
    void liftFrom(std::size_t location);
    void misreadFigure();
    void touchSomething();
    void touchAnywhere();
    void moveFinger();
    void pressButton();
    void switchBoardOff();
    void leaveApplication();

    Point randomPixel();
    const auto& oneOf(const auto& items) { return items[_random.below(static_cast<int>(std::size(items)))]; }

    tools::Driver& _driver;
    Random _random;
    std::array<const char*, LOCATIONS.size()> _board{}; ///< The figure on each location, or none.
    Milliseconds _longestPause = 0;
    bool _isFingerDown = false;
    bool _isBoardOn = true;
    bool _isInForeground = true;
};

} // namespace lunko::testing
