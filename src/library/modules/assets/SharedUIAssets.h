#pragma once

#include "runtime/display/Image.h"

namespace lunko {

class SharedUIAssets {
public:
    /// A new picture of the x button, centred on its origin.
    static Ref<Image> xButton();
};

} // namespace lunko
