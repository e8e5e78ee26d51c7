/*
 * Sorts by rounded height, then by x, which is negated for right to left.
 */
#include "library/dependencies/layout/ReadingOrder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lunko {

std::vector<Ref<Bone>> inReadingOrder(std::vector<Ref<Bone>> bones, bool isRightToLeft)
{
    const double along = isRightToLeft ? -1 : 1;
    std::ranges::stable_sort(bones, {}, [along](const Ref<Bone>& bone) {
        // Heights of 9.8 and 10.2 both round to 10, and so share a row.
        const Point position = bone->globalPosition();
        return std::pair(std::lround(position.y), along * position.x);
    });
    return bones;
}

} // namespace lunko
