#pragma once

#include "runtime/core/Units.h"

#include <string_view>

/// The reference compiler of Protocol Buffers, run on the simulator link's schema. Each throws when it fails.
namespace lunko::testing::protoc {

Bytes encode(std::string_view messageName, std::string_view text);
std::string decode(std::string_view messageName, std::string_view bytes);

} // namespace lunko::testing::protoc
