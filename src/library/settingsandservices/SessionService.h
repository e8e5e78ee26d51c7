#pragma once

#include "runtime/core/Object.h"

namespace lunko {

/// Counters that last for one run.
class SessionService final : public virtual Object {
public:
    int storiesFinished() const { return _storiesFinished; }
    void setStoriesFinished(int count) { _storiesFinished = count; }

    int gamesFinished() const { return _gamesFinished; }
    void setGamesFinished(int count) { _gamesFinished = count; }

private:
    int _storiesFinished = 0;
    int _gamesFinished = 0;
};

/// Picks one of the counters, for a screen that serves several modes.
class ISessionServiceIntAccessor : public virtual Object {
public:
    virtual int getInt(const SessionService& sessionService) const = 0;
};

} // namespace lunko
