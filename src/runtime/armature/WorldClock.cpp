/*
 * Moves the listed armatures on by the elapsed time; `remove` only clears a flag, and the next
 * `advanceTime` drops the entry, as it does for armatures that have died.
 */
#include "runtime/armature/WorldClock.h"

#include "runtime/Runtime.h"

namespace lunko {

void WorldClock::add(const Ref<Armature>& armature)
{
    armature->_isOnClock = true;
    // An armature removed and added again before the next pass still has its entry, so it gets no
    // second one.
    if (!std::exchange(armature->_isListedByClock, true))
        _entries.push_back({armature.get(), armature});
}

void WorldClock::remove(Armature& armature)
{
    armature._isOnClock = false;
}

void WorldClock::advanceTime(Seconds elapsed)
{
    const Milliseconds now = runtime().now();
    const Milliseconds previous = std::exchange(_lastAdvance, now).value_or(now);
    // On the very first call `previous` equals `now`, so a measured step is 0.
    if (elapsed < 0)
        elapsed = (now - previous) / 1000;

    // No handler runs in this pass, so the list holds still.
    _completions.clear();
    std::erase_if(_entries, [&](const Entry& entry) {
        if (entry.presence.expired())
            return true;
        Armature& armature = *entry.armature;
        if (armature._isOnClock)
            armature.advance(elapsed * _timeScale, _completions);
        armature._isListedByClock = armature._isOnClock;
        return !armature._isOnClock;
    });
    Armature::raise(_completions);
}

} // namespace lunko
