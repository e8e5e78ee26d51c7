#pragma once

#include "runtime/core/Units.h"

#include <span>
#include <string_view>
#include <vector>

/// A voice recording is its mono samples and nothing else, 44,100 a second, each a big-endian IEEE 754 float. Shared
/// stories are uploaded in this form.
namespace lunko::micfile {

Bytes encode(std::span<const float> samples);
/// Drops a remainder that is less than a sample.
std::vector<float> decode(std::string_view bytes);

} // namespace lunko::micfile
