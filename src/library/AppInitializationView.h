/*
 * Holds the first-run screens as children and clears them by removing all.
 */
#pragma once

#include "library/IAppInitializationViewController.h"

namespace lunko {

class AppInitializationView final : public View, public IAppInitializationView {
public:
    void clearAllChildren() override { removeChildren(); }
};

} // namespace lunko
