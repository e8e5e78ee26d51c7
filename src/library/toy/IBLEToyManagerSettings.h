#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko {

class IBLEToyManagerSettings : public virtual Object {
public:
    /// The JSON text that names the board's controllers and numbers its locations and figures.
    virtual std::string toyConfiguration() const = 0;
};

} // namespace lunko
