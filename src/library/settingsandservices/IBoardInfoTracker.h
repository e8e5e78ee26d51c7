#pragma once

#include "runtime/core/Object.h"

#include <optional>
#include <string>

namespace lunko {

/// Remembers which board the user has.
class IBoardInfoTracker : public virtual Object {
public:
    /// Takes the serial number of a board that has just connected.
    virtual void trackBoardInfo(const std::string& serialNumber) = 0;
    /// "BID " and the serial number of the board tracked last; none before the first.
    virtual std::optional<std::string> boardSerialNumber() const = 0;
};

} // namespace lunko
