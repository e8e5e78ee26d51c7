/*
 * Acts at random on the board, the screen and the application itself until the time is up, then
 * puts everything back in order. Each round draws a mood, which limits the pauses, and a handful
 * of actions, which act() picks by weight. The members keep track of the figures, the finger, the
 * board and the foreground, so that an action which makes no sense at the moment is dropped or not
 * reported. All choices come from one generator, so adding, removing or reordering a draw changes
 * everything that follows for a given seed.
 */
#include "RandomChild.h"

#include "runtime/display/Stage.h"

namespace lunko::testing {
namespace {

/// The finger that rests on the screen while the first one taps.
constexpr int SECOND_FINGER = 1;

} // namespace

void RandomChild::play(Milliseconds duration)
{
    // Frantic, busy, thoughtful, dreaming.
    constexpr Milliseconds MOODS[] = {0, 40, 400, 400, 2000, 2000, 12000};

    const Milliseconds end = _driver.host().now() + duration;
    while (_driver.host().now() < end) {
        // Values listed twice are twice as likely. The mood holds for one to twelve actions.
        _longestPause = oneOf(MOODS);
        for (int left = 1 + _random.below(12); left > 0 && _driver.host().now() < end; --left) {
            act();
            pause();
        }
    }
    tidyUp();
}

void RandomChild::act()
{
    struct Urge {
        double weight;
        void (RandomChild::*action)();
    };
    // What leaves a screen is rare, so that the child gets deep into it first.
    constexpr Urge URGES[] = {
        {0.42, &RandomChild::placeFigure},      {0.34, &RandomChild::liftFigure},
        {0.02, &RandomChild::misreadFigure},    {0.08, &RandomChild::touchSomething},
        {0.07, &RandomChild::touchAnywhere},    {0.03, &RandomChild::moveFinger},
        {0.025, &RandomChild::pressButton},     {0.005, &RandomChild::switchBoardOff},
        {0.01, &RandomChild::leaveApplication},
    };

    // While the board is off, each action has a four in ten chance of switching it on instead. The
    // draw is made only in that state.
    if (!_isBoardOn && _random.next() < 0.4)
        return _driver.setBoardOn(_isBoardOn = true);
    if (!_isInForeground && _random.next() < 0.4)
        return _driver.host().setActive(_isInForeground = true);

    // The weights add up to 1. A draw of 0.80 falls to 0.38, 0.04 and 0.02, then below zero at
    // 0.08, so it touches something. If rounding leaves a remainder after the last entry, nothing
    // happens.
    double drawn = _random.next();
    for (const auto& [weight, action] : URGES)
        if ((drawn -= weight) < 0)
            return (this->*action)();
}

void RandomChild::pause()
{
    _driver.host().wait(_random.next() * _longestPause);
}

void RandomChild::tidyUp()
{
    // Foreground and board come first: moveFinger() does nothing in the background, and liftFrom()
    // reports no lift while the board is off, so a finger or figure would be left behind.
    _driver.host().setActive(_isInForeground = true);
    _driver.setBoardOn(_isBoardOn = true);
    _driver.host().wait(3000);
    if (_isFingerDown)
        moveFinger();
    for (std::size_t location = 0; location < _board.size(); ++location)
        liftFrom(location);
}

void RandomChild::placeFigure()
{
    const char* figure = oneOf(FIGURES);
    const auto target = static_cast<std::size_t>(_random.below(LOCATIONS.size()));
    // A location holds one figure and a figure stands in one place, so both the target and the
    // figure's old location are cleared. Comparing pointers is enough, as all names come from
    // FIGURES.
    for (std::size_t location = 0; location < _board.size(); ++location)
        if (location == target || _board[location] == figure)
            liftFrom(location);
    pause();
    _board[target] = figure;
    if (_isBoardOn)
        _driver.place(figure, LOCATIONS[target]);
}

void RandomChild::liftFigure()
{
    liftFrom(_random.below(LOCATIONS.size()));
}

void RandomChild::liftFrom(std::size_t location)
{
    // The location is emptied even when the board is off; only the report depends on it. An empty
    // location reports nothing.
    if (const char* figure = std::exchange(_board[location], nullptr); figure && _isBoardOn)
        _driver.lift(figure, LOCATIONS[location]);
}

/// A reader that missed something reports a figure that comes twice, or leaves from where it never stood.
void RandomChild::misreadFigure()
{
    if (!_isBoardOn)
        return;
    // _board is left as it is, since the figures have not really moved.
    const char* figure = oneOf(FIGURES);
    const char* location = oneOf(LOCATIONS);
    _random.next() < 0.5 ? _driver.place(figure, location) : _driver.lift(figure, location);
}

/// Goes for what reacts to touches, as a child goes for what looks like a button.
void RandomChild::touchSomething()
{
    std::vector<Point> targets;
    for (const Ref<Sprite>& layer : runtime().stage().layers())
        for (const DisplayObject* object : tools::scene::shownWithin(*layer))
            if (object->touched.hasListeners() && !object->stageBounds().isEmpty())
                targets.push_back(object->stageBounds().center());
    if (!targets.empty() && _isInForeground)
        _driver.host().tap(oneOf(targets));
}

void RandomChild::touchAnywhere()
{
    if (_isInForeground)
        _driver.host().tap(randomPixel());
}

void RandomChild::moveFinger()
{
    if (!_isInForeground)
        return;
    // One action toggles between down and up, so a finger can rest through many other actions.
    _isFingerDown = !_isFingerDown;
    runtime().stage().touch(_isFingerDown ? TouchPhase::Began : TouchPhase::Ended, randomPixel(), SECOND_FINGER);
}

void RandomChild::pressButton()
{
    if (_isBoardOn)
        _driver.press();
}

void RandomChild::switchBoardOff()
{
    _driver.setBoardOn(_isBoardOn = false);
}

void RandomChild::leaveApplication()
{
    _driver.host().setActive(_isInForeground = false);
}

Point RandomChild::randomPixel()
{
    const Size screen = runtime().stage().size();
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same pixel
    // everywhere.
    return {_random.next() * screen.width, _random.next() * screen.height};
}

} // namespace lunko::testing
