#pragma once

#include "runtime/armature/Armature.h"

#include <optional>
#include <vector>

namespace lunko {

/// Advances the armatures that are on it. It does not keep them alive.
class WorldClock {
public:
    /// Makes `advanceTime` measure the time since its previous call.
    static constexpr Seconds MEASURED = -1;

    /// Adding one twice, or removing one that is not on it, does nothing.
    void add(const Ref<Armature>& armature);
    void remove(Armature& armature);

    /// Moves them all, and only then raises the completions, each shielded from the errors of the others.
    void advanceTime(Seconds elapsed = MEASURED);

    double timeScale() const { return _timeScale; }
    void setTimeScale(double timeScale) { _timeScale = timeScale; }

private:
    struct Entry {
        Armature* armature;
        std::weak_ptr<Armature> presence;
    };

    std::vector<Entry> _entries;
    std::vector<Armature::Completion> _completions;
    std::optional<Milliseconds> _lastAdvance;
    double _timeScale = 1;
};

} // namespace lunko
