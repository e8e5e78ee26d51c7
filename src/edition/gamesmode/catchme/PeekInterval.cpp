/*
 * Decides which figures peek where, and when one peek gives way to the next. IntervalPeek holds a
 * level's description and schedule, FreeLocationProvider the pool of unused locations, and a
 * driver draws from both. The driver alternates between hiding and peeking: showNextPeek() takes
 * locations and raises the peek, endPeek() returns them. The continuous driver moves on only when
 * triggered, the timed one also when its timer completes.
 */
#include "edition/gamesmode/catchme/PeekInterval.h"

#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"
#include "library/util/ArrayShuffler.h"

#include <algorithm>
#include <stdexcept>

namespace lunko::catchme {

IntervalPeek::IntervalPeek(std::vector<std::string> figures, std::vector<std::string> possibleLocations,
                           int figuresPeekingAtOnce, int peekInterval, bool hasDoctorBag)
    : _figures(std::move(figures)), _possibleLocations(std::move(possibleLocations)),
      _figuresPeekingAtOnce(figuresPeekingAtOnce), _peekInterval(peekInterval), _hasDoctorBag(hasDoctorBag)
{}

void IntervalPeek::shuffleFigureList()
{
    _schedule = ArrayShuffler::shuffleVectorOfStrings(_schedule);
    if (_hasDoctorBag)
        putBagsInRightSequence(_schedule);
}

void IntervalPeek::putBagsInRightSequence(std::vector<std::string>& schedule)
{
    const auto isBag = [](const std::string& id) { return id == LevelFactory::DOCTOR_BAG; };
    const auto isSick = [](const std::string& id) { return GameState::isSick(id); };

    // Swapping the last two and then the first two turns bag, chef_sick, bag, painter_sick into
    // bag, chef_sick, painter_sick, bag and then into chef_sick, bag, painter_sick, bag. Healthy
    // ids keep their places.
    const auto lastBag = std::ranges::find_if(schedule.rbegin(), schedule.rend(), isBag);
    const auto lastSick = std::ranges::find_if(schedule.rbegin(), schedule.rend(), isSick);
    // Seen from the end, a bag that comes later is found sooner.
    if (lastBag != schedule.rend() && lastSick != schedule.rend() && lastBag > lastSick)
        std::iter_swap(lastBag, lastSick);

    const auto firstBag = std::ranges::find_if(schedule, isBag);
    const auto firstSick = std::ranges::find_if(schedule, isSick);
    if (firstBag != schedule.end() && firstSick != schedule.end() && firstBag < firstSick)
        std::iter_swap(firstBag, firstSick);
}

std::vector<std::string> FreeLocationProvider::allocateLocations(int count)
{
    _free = ArrayShuffler::shuffleVectorOfStrings(_free);
    // A short pool gives fewer locations instead of failing: asked for 3 with 2 free, it returns
    // 2. A negative count returns none.
    const auto taken = std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), _free.size());
    std::vector<std::string> allocated(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(taken));
    _free.erase(_free.begin(), _free.begin() + static_cast<std::ptrdiff_t>(taken));
    return allocated;
}

// The base has no pacing of its own, so this method and the next two throw; both drivers override
// all three.
void PeekInterval::startIntervals()
{
    throw std::logic_error("unimplemented function");
}

void PeekInterval::stopIntervals()
{
    throw std::logic_error("unimplemented function");
}

void PeekInterval::triggerNextPeekInterval()
{
    throw std::logic_error("unimplemented function");
}

std::vector<FigureForLocation> PeekInterval::randomizeFigureLocations()
{
    const int atOnce = _peek->figurePeekingAtOnce();
    const std::vector<std::string> locations = _locations->allocateLocations(atOnce);
    // This is a shuffled copy, so taking from it leaves the level's figures whole, while the
    // schedule below is a reference and what is taken from it is gone for later peeks.
    std::vector<std::string> fallback = ArrayShuffler::shuffleVectorOfStrings(_peek->figures());
    std::vector<std::string>& schedule = _peek->figuresList();

    const auto takeFrom = [](std::vector<std::string>& list, std::vector<std::string>::iterator at) {
        std::string id = std::move(*at);
        list.erase(at);
        return id;
    };

    std::vector<FigureForLocation> pairs;
    std::string first;
    for (std::size_t place = 0; place < locations.size(); ++place) {
        std::string id;
        if (place == 0) {
            id = !schedule.empty() ? takeFrom(schedule, schedule.begin()) : takeFrom(fallback, fallback.begin());
            first = id;
        } else {
            const auto differs = [&](const std::string& candidate) { return candidate != first; };
            // With chef_sick, chef_sick, bag scheduled and two places, the first gets chef_sick
            // and the second skips to bag; the other chef_sick stays for the next peek.
            if (const auto found = std::ranges::find_if(schedule, differs); found != schedule.end()) {
                id = takeFrom(schedule, found);
            } else {
                // A repeat of the first id is dropped and cleared, so that it cannot be paired if
                // the list runs out.
                while (!fallback.empty() && (id = takeFrom(fallback, fallback.begin())) == first)
                    id.clear();
            }
        }
        pairs.emplace_back(std::move(id), locations[place]);
    }
    return pairs;
}

void PeekInterval::showNextPeek()
{
    // State and pairs are set before the event, so a listener that asks the driver already sees
    // the new peek.
    _state = STATE_PEEK;
    _current = randomizeFigureLocations();
    _peekingEvent.invoke(_current, *this);
}

void PeekInterval::endPeek()
{
    _state = STATE_HIDING;
    // Only pairs still in _current return their location; one removed through
    // setFiguresForCurrentLocations() is not covered here.
    for (const FigureForLocation& pair : _current)
        _locations->freeAllocatedLocation(pair.location());
    _current.clear();
    _hidingEvent.invoke();
}

void ContinuousPeekInterval::triggerNextPeekInterval()
{
    if (isPeeking()) {
        endPeek();
        // endPeek() has set the state to hiding, so this second call goes on to show a peek.
        triggerNextPeekInterval();
        return;
    }
    showNextPeek();
}

// The base gets a copy of peek, not a moved one, because the timer reads the interval from it
// afterwards.
TimedPeekInterval::TimedPeekInterval(Ref<IIntervalPeek> peek, Ref<FreeLocationProvider> locations)
    : PeekInterval(peek, std::move(locations)), _timer(peek->peekInterval(), 1, {this, [this] { onTimerComplete(); }})
{}

void TimedPeekInterval::startIntervals()
{
    _isListening = true;
    _timer.start();
}

void TimedPeekInterval::stopIntervals()
{
    _isListening = false;
    _timer.stop();
}

void TimedPeekInterval::onTimerComplete()
{
    // The flag makes a completion that arrives after stopIntervals() do nothing. A direct call of
    // triggerNextPeekInterval() does not look at it.
    if (_isListening)
        triggerNextPeekInterval();
}

void TimedPeekInterval::triggerNextPeekInterval()
{
    if (isPeeking()) {
        _timer.reset();
        endPeek();
        triggerNextPeekInterval();
        return;
    }
    _timer.reset();
    // Started before the event goes out, so that a listener calling stopIntervals() from it is not
    // undone by a later start.
    _timer.start();
    showNextPeek();
}

} // namespace lunko::catchme
