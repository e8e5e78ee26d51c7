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

/// For a row of places that code fills with pictures, such as the ingredients of a recipe: as above, the places run
/// from the right in a language written right to left, and the pictures in them are not mirrored.
inline void placeInReadingDirection(DisplayObject& row, const std::vector<Ref<Bone>>& places, bool isRightToLeft)
{
    runInReadingDirection(row, isRightToLeft);
    for (const Ref<Bone>& place : places)
        runInReadingDirection(*place, isRightToLeft);
}

} // namespace lunko
