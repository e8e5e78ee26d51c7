#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunko::detail {

/// The level text of a status event of the Bluetooth extension: fields between commas, unquoted and untrimmed. The
/// toy's alias comes first, then, in a controller event, the controller's alias and its data.
class ControllerStatusLine {
public:
    explicit ControllerStatusLine(std::string_view level);

    const std::string& toyAlias() const { return _fields.front(); }
    std::string controllerAlias() const { return field(1); }

    /// A data field, counted from 0, as it stands. Empty when missing.
    std::string text(std::size_t index) const { return field(FIRST_DATA_FIELD + index); }
    /// A data field as a decimal number, blanks aside: 0 when empty, not-a-number when missing or no number.
    double number(std::size_t index) const;

private:
    static constexpr std::size_t FIRST_DATA_FIELD = 2;

    std::string field(std::size_t index) const { return index < _fields.size() ? _fields[index] : std::string(); }

    std::vector<std::string> _fields;
};

} // namespace lunko::detail
