#pragma once

#include "runtime/display/Texture.h"

#include <string>

namespace lunko::host {

/// Both throw `std::runtime_error`, naming the file.
Bitmap readPng(const std::string& file);
void writePng(const std::string& file, const Bitmap& bitmap);

} // namespace lunko::host
