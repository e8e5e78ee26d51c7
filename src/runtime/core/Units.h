#pragma once

#include <string>

namespace lunko {

using Milliseconds = double;
using Seconds = double;

/// Raw bytes, as files and sockets give them.
using Bytes = std::string;

} // namespace lunko
