/*
 * Declares the town's board set and the aliases by which figures and locations are known across
 * the edition.
 */
#pragma once

#include "library/BoardSet.h"

namespace lunko {

/// The four figures and the four locations of the town.
class LunkoTownBoardSet : public BoardSet {
public:
    // The toy configuration and the games narrations spell these strings out again, so a changed
    // alias must be changed there as well.
    static constexpr char FIREMAN[] = "fireman";
    static constexpr char PAINTER[] = "painter";
    static constexpr char DOCTOR[] = "doctor";
    static constexpr char CHEF[] = "chef";

    static constexpr char SHOP[] = "shop";
    static constexpr char PARK[] = "park";
    static constexpr char TOWNSQUARE[] = "townsquare";
    static constexpr char SCHOOL[] = "school";

    LunkoTownBoardSet();

    std::optional<Point> getEstablishingShootLocationPoint(std::string_view locationAlias) const override;
    std::string mainTutorialHostFigure() const override { return FIREMAN; }
    std::string lunkoSetName() const override { return "kx"; }
};

} // namespace lunko
