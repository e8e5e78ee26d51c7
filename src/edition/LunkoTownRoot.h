/*
 * Builds the library's root with the edition's module as its only one.
 */
#pragma once

#include "edition/LunkoTownModule.h"
#include "library/LunkoRootBase.h"

namespace lunko {

class LunkoTownRoot final : public LunkoRootBase {
public:
    LunkoTownRoot() : LunkoRootBase({std::make_shared<LunkoTownModule>()}) {}
};

} // namespace lunko
