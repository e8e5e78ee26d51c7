#pragma once

#include "tools/art/svg/Curve.h"

#include <string>
#include <string_view>

namespace lunko::tools {

/// What the names in a rig's text stand for. Both throw a `Mistake` for an unknown one.
class Names {
public:
    virtual ~Names() = default;

    virtual std::string variable(std::string_view name) const = 0;
    virtual const Curve& curve(std::string_view reference) const = 0;
};

/// The text with each `$name`, `${name}` and `$(sum)` replaced by its value. Throws a `Mistake`.
std::string substitute(std::string_view text, const Names& names);

/// How many letters at the start of the text are a variable's name.
std::size_t nameLength(std::string_view text);

/// As short as it can be written, to a millionth: "3", "0.25".
std::string formatNumber(double number);

} // namespace lunko::tools
