#pragma once

#include <string>

namespace lunko::testing {

/// Where in its storage the application keeps what it has downloaded.
inline const std::string CONTENT_ROOT = "com/orvix/lunkotown/";

/// Leaves the runtime's storage as a finished first run would: the questions answered, and that language's content.
void installFirstRun(const std::string& language = "en");
/// Only that language's content, as its download leaves it.
void installContent(const std::string& language = "en");

} // namespace lunko::testing
