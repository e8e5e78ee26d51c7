/*
 * Supplies the toy manager with a fixed JSON description of the toy's button and hotspot
 * controllers.
 */
#pragma once

#include "library/toy/IBLEToyManagerSettings.h"

namespace lunko {

class LunkoTownBLEToySettings : public IBLEToyManagerSettings {
public:
    // The names under hotspots and elements are the aliases in LunkoTownBoardSet, so both must
    // change together.
    static constexpr char TOY_CONFIGURATION[] =
        R"({"version":"2.0.0","toyTypeId": 16964,"controllers":[)"
        R"({"type": "button","alias":"Button","portIndex": 8},)"
        R"({"type": "hotspot","alias": "Hotspot",)"
        R"("hotspots":{"park": 1,"school": 3,"townsquare": 2,"shop": 0},)"
        R"("elements":{"doctor": 101,"chef": 198,"fireman": 50,"painter": 152}}]})";

    std::string toyConfiguration() const override { return TOY_CONFIGURATION; }
};

} // namespace lunko
