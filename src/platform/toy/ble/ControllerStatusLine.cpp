#include "platform/toy/ble/ControllerStatusLine.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace lunko::detail {
namespace {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

double decimalOf(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);

    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() && std::isfinite(value) ? value : NOT_A_NUMBER;
}

} // namespace

ControllerStatusLine::ControllerStatusLine(std::string_view level) : _fields(1)
{
    for (const char character : level) {
        if (character == ',')
            _fields.emplace_back();
        else
            _fields.back() += character;
    }
}

double ControllerStatusLine::number(std::size_t index) const
{
    return FIRST_DATA_FIELD + index < _fields.size() ? decimalOf(text(index)) : NOT_A_NUMBER;
}

} // namespace lunko::detail
