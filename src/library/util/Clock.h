#pragma once

#include "runtime/core/Object.h"

namespace lunko {

class IClock : public virtual Object {
public:
    /// Milliseconds since the application started. It never goes back, and goes on in the background.
    virtual int getCurrentTime() const = 0;
};

class Clock final : public IClock {
public:
    int getCurrentTime() const override;
};

} // namespace lunko
