#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko {

/// One of the places on the board where a figure can stand. As with figures, there is one object per alias.
class ToyLocation : public virtual Object {
public:
    explicit ToyLocation(std::string alias) : _alias(std::move(alias)) {}

    const std::string& alias() const { return _alias; }

private:
    std::string _alias;
};

} // namespace lunko
