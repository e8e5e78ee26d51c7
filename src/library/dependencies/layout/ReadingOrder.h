#pragma once

#include "runtime/armature/Bone.h"

#include <vector>

namespace lunko {

/// Row by row from the top, and along each row in the reading direction: from the left, or from the right in a
/// language written right to left. Bones whose origins lie level are in one row.
std::vector<Ref<Bone>> inReadingOrder(std::vector<Ref<Bone>> bones, bool isRightToLeft);

/// For a row that is drawn to run from the left about its origin, such as a row of stars: in a language written
/// right to left it is mirrored, and so runs from the right.
inline void runInReadingDirection(DisplayObject& row, bool isRightToLeft)
{
    if (isRightToLeft)
        row.setScale(-1, 1);
}

} // namespace lunko
