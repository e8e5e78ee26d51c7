#pragma once

#include <string>
#include <string_view>

namespace lunko {

/// Plain Unicode lower-casing of UTF-8 text, the same whatever the device's locale.
std::string toLowerCase(std::string_view text);

} // namespace lunko
