#pragma once

#include <string>
#include <string_view>

namespace lunko::utf8 {

/// The byte at which the character after, or before, the one at `index` begins; held within the text.
std::size_t next(std::string_view text, std::size_t index);
std::size_t previous(std::string_view text, std::size_t index);

/// A malformed sequence gives U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);

} // namespace lunko::utf8
