#pragma once

#include <string>
#include <string_view>

namespace lunko {

/// Whether a name from outside can serve as one part of a path: it is not empty, "." or "..", and holds no slash,
/// backslash or control character.
bool isPlainName(std::string_view name);

/// Gives the name back, or throws an error that names it.
const std::string& ensurePlainName(const std::string& name);

/// A plain name as one part of an address.
std::string urlSegment(const std::string& name);

} // namespace lunko
