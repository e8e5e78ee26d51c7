#pragma once

#include "edition/gamesmode/catchme/FigureForLocation.h"
#include "library/events/SingleEvent.h"
#include "runtime/core/Timer.h"

#include <string>
#include <vector>

namespace lunko::catchme {

/// What one level shows: its healthy figures, where, how many at once, for how long, and a schedule of ids that come
/// before any drawn at random.
class IIntervalPeek : public virtual Object {
public:
    /// The healthy figures, copied when the description was made.
    virtual const std::vector<std::string>& figures() const = 0;
    /// In milliseconds, or `NO_INTERVAL`.
    virtual int peekInterval() const = 0;
    virtual int figurePeekingAtOnce() const = 0;
    virtual const std::vector<std::string>& possibleLocations() const = 0;
    /// The schedule itself, which the drivers consume from the front.
    virtual std::vector<std::string>& figuresList() = 0;
};

class IntervalPeek final : public IIntervalPeek {
public:
    /// A peek lasts until all of its figures are caught.
    static constexpr int NO_INTERVAL = -1;

    IntervalPeek(std::vector<std::string> figures, std::vector<std::string> possibleLocations, int figuresPeekingAtOnce,
                 int peekInterval = NO_INTERVAL, bool hasDoctorBag = false);

    const std::vector<std::string>& figures() const override { return _figures; }
    int peekInterval() const override { return _peekInterval; }
    int figurePeekingAtOnce() const override { return _figuresPeekingAtOnce; }
    const std::vector<std::string>& possibleLocations() const override { return _possibleLocations; }
    std::vector<std::string>& figuresList() override { return _schedule; }

    void addFigureToList(const std::string& id) { _schedule.push_back(id); }
    void addCountableFigures(const std::string& id) { _schedule.push_back(id); }
    /// A new random order; with bags, no bag comes before the first sick figure or after the last.
    void shuffleFigureList();

    /// Among the sick figures and bags, the first becomes a sick one and the last a bag, where there are both.
    static void putBagsInRightSequence(std::vector<std::string>& schedule);

private:
    std::vector<std::string> _figures;
    std::vector<std::string> _possibleLocations;
    int _figuresPeekingAtOnce;
    int _peekInterval;
    bool _hasDoctorBag;
    std::vector<std::string> _schedule;
};

/// The locations that no figure takes at the moment.
class FreeLocationProvider final : public virtual Object {
public:
    void fillPossibleLocations(const std::vector<std::string>& locations) { _free = locations; }
    /// Up to `count` of them, drawn at random and taken out of the pool.
    std::vector<std::string> allocateLocations(int count);
    void freeAllocatedLocation(const std::string& location) { _free.push_back(location); }
    const std::vector<std::string>& freeLocations() const { return _free; }

private:
    std::vector<std::string> _free;
};

/// Raises one peek after another.
class IPeekInterval : public virtual Object {
public:
    /// The pairs of the new peek, and the driver that raised it.
    virtual SingleEvent<const std::vector<FigureForLocation>&, IPeekInterval&>& figuresPeekingEvent() = 0;
    /// The peek on show has ended.
    virtual SingleEvent<>& figuresHidingEvent() = 0;
    virtual const std::vector<FigureForLocation>& figuresForCurrentLocations() const = 0;
    virtual void setFiguresForCurrentLocations(std::vector<FigureForLocation> pairs) = 0;

    virtual void startIntervals() = 0;
    virtual void stopIntervals() = 0;
    /// Draws one peek: different ids at different locations, the schedule first.
    virtual std::vector<FigureForLocation> randomizeFigureLocations() = 0;
    /// Ends the peek on show, if any, and shows the next at once.
    virtual void triggerNextPeekInterval() = 0;
};

class PeekInterval : public IPeekInterval {
public:
    static constexpr char STATE_PEEK[] = "peeking";
    static constexpr char STATE_HIDING[] = "hiding";

    SingleEvent<const std::vector<FigureForLocation>&, IPeekInterval&>& figuresPeekingEvent() override
    {
        return _peekingEvent;
    }
    SingleEvent<>& figuresHidingEvent() override { return _hidingEvent; }
    const std::vector<FigureForLocation>& figuresForCurrentLocations() const override { return _current; }
    void setFiguresForCurrentLocations(std::vector<FigureForLocation> pairs) override { _current = std::move(pairs); }

    void startIntervals() override;
    void stopIntervals() override;
    std::vector<FigureForLocation> randomizeFigureLocations() override;
    void triggerNextPeekInterval() override;

    bool isPeeking() const { return _state == STATE_PEEK; }

protected:
    PeekInterval(Ref<IIntervalPeek> peek, Ref<FreeLocationProvider> locations)
        : _peek(std::move(peek)), _locations(std::move(locations))
    {}

    /// Hiding → peeking: draws and raises the peek.
    void showNextPeek();
    /// Peeking → hiding: gives the locations back and raises the hiding.
    void endPeek();

    const char* _state = STATE_HIDING;

private:
    Ref<IIntervalPeek> _peek;
    Ref<FreeLocationProvider> _locations;
    std::vector<FigureForLocation> _current;
    SingleEvent<const std::vector<FigureForLocation>&, IPeekInterval&> _peekingEvent;
    SingleEvent<> _hidingEvent;
};

/// A peek lasts until all of its figures are caught; the first shows at the start.
class ContinuousPeekInterval final : public PeekInterval {
public:
    ContinuousPeekInterval(Ref<IIntervalPeek> peek, Ref<FreeLocationProvider> locations)
        : PeekInterval(std::move(peek), std::move(locations))
    {}

    void startIntervals() override { triggerNextPeekInterval(); }
    void stopIntervals() override {}
    void triggerNextPeekInterval() override;
};

/// Every peek lasts one interval from its start, unless all of its figures are caught first. The first shows one
/// interval after the start.
class TimedPeekInterval final : public PeekInterval {
public:
    TimedPeekInterval(Ref<IIntervalPeek> peek, Ref<FreeLocationProvider> locations);

    /// Nothing changes for a driver that runs.
    void startIntervals() override;
    void stopIntervals() override;
    void triggerNextPeekInterval() override;

private:
    void onTimerComplete();

    Timer _timer;
    bool _isListening = false;
};

} // namespace lunko::catchme
