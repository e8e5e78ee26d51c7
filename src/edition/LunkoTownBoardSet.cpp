/*
 * Fills the library's board set with the town's figures and locations, and finds a location's
 * point in the establishing shot.
 */
#include "edition/LunkoTownBoardSet.h"

namespace lunko {

LunkoTownBoardSet::LunkoTownBoardSet()
{
    figureAliases() = {FIREMAN, PAINTER, DOCTOR, CHEF};
    hotspotAliases() = {SHOP, PARK, TOWNSQUARE, SCHOOL};
    // This order is separate from the hotspot list above, so a new location belongs in both.
    setLocationOrder({PARK, TOWNSQUARE, SHOP, SCHOOL});
    figureYouTubeCategories() = {{DOCTOR, 50}, {PAINTER, 51}, {FIREMAN, 52}, {CHEF, 53}};
}

std::optional<Point> LunkoTownBoardSet::getEstablishingShootLocationPoint(std::string_view locationAlias) const
{
    static constexpr std::pair<std::string_view, Point> POINTS[] = {
        {SHOP, {526.85, 951.8}},
        {PARK, {855.9, 825.4}},
        {TOWNSQUARE, {1302.95, 825.4}},
        {SCHOOL, {1521.7, 951.8}},
    };
    // For example, "park" gives (855.9, 825.4), while an unknown alias gives nullopt.
    for (const auto& [alias, point] : POINTS)
        if (alias == locationAlias)
            return point;
    return std::nullopt;
}

} // namespace lunko
