#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko::catchme {

/// What peeks, and where: a figure id ("chef", "chef_sick" or "bag") and a location alias.
class FigureForLocation final {
public:
    FigureForLocation(std::string figure, std::string location)
        : _figure(std::move(figure)), _location(std::move(location))
    {}

    const std::string& figure() const { return _figure; }
    const std::string& location() const { return _location; }

    bool operator==(const FigureForLocation&) const = default;

private:
    std::string _figure;
    std::string _location;
};

} // namespace lunko::catchme
