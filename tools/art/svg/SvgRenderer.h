#pragma once

#include "runtime/display/Texture.h"

#include <string>
#include <string_view>

namespace lunko::tools {

/// Around the shapes of some SVG markup (the inside of an `<svg>`). Clips are not taken off and blurs not added.
/// Both functions throw a `Mistake` for markup that cannot be drawn.
Rect measureSvg(std::string_view markup);

/// That area of the markup's plane, stretched over a bitmap of that size.
Bitmap renderSvg(std::string_view markup, const Rect& area, Size size);

/// Another version may give other pixels.
std::string svgRendererVersion();

} // namespace lunko::tools
