/*
 * Maps four location aliases to fixed points that form a two by two grid: x is 570 or 1478, y is
 * 467 or 920. An alias that matches none of them gives no point.
 */
#include "edition/gamesmode/painterpaths/BackgroundConfiguration.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::painterpaths {

std::optional<Point> BackgroundConfiguration::getLocationPoint(std::string_view locationAlias)
{
    if (locationAlias == LunkoTownBoardSet::PARK)
        return Point{570, 467};
    if (locationAlias == LunkoTownBoardSet::TOWNSQUARE)
        return Point{1478, 467};
    if (locationAlias == LunkoTownBoardSet::SHOP)
        return Point{570, 920};
    if (locationAlias == LunkoTownBoardSet::SCHOOL)
        return Point{1478, 920};
    return std::nullopt;
}

} // namespace lunko::painterpaths
