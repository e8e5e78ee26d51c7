/*
 * Supplies the throwing defaults for what a board set must override, and looks up a figure's video
 * category.
 */
#include "library/BoardSet.h"

#include "runtime/core/Error.h"

namespace lunko {

std::optional<Point> BoardSet::getEstablishingShootLocationPoint(std::string_view) const
{
    throw Error("Override and return the location point");
}

int BoardSet::getYouTubeCategoryIdForFigure(std::string_view figureAlias) const
{
    // The map's transparent comparison lets a string view be looked up without building a string.
    // A figure missing from the map throws rather than getting a default category.
    const auto category = _figureYouTubeCategories.find(figureAlias);
    if (category == _figureYouTubeCategories.end())
        throw Error("Request YouTube category for unknown figure " + std::string(figureAlias));
    return category->second;
}

std::string BoardSet::mainTutorialHostFigure() const
{
    throw Error("Override and return the main tutorial figure");
}

std::string BoardSet::lunkoSetName() const
{
    throw Error("Override and return the board set name");
}

} // namespace lunko
