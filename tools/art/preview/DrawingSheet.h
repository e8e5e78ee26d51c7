#pragma once

#include "runtime/armature/SheetFile.h"

namespace lunko::tools {

/// Every drawing of a sheet with its id, its size in points and its pivot, on a picture `width` pixels wide.
Bitmap renderDrawingSheet(const Sheet& sheet, int width);

/// How much memory its textures take when unpacked.
double megabytesOf(const Sheet& sheet);

} // namespace lunko::tools
