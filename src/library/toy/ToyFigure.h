#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko {

/// One of the figures that a child puts on the board. A toy manager hands out one object per alias for its whole life,
/// so two can be compared by identity as well as by alias.
class ToyFigure : public virtual Object {
public:
    explicit ToyFigure(std::string alias) : _alias(std::move(alias)) {}

    const std::string& alias() const { return _alias; }

private:
    std::string _alias;
};

} // namespace lunko
