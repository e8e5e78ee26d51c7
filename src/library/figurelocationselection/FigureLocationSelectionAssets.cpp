/*
 * Turns the table's file names into sounds on request, through getSoundFromFileName().
 */
#include "library/figurelocationselection/FigureLocationSelectionAssets.h"

#include <algorithm>

namespace lunko {

std::vector<Ref<Sound>> FigureLocationSelectionAssets::getSoundInvites()
{
    std::vector<Ref<Sound>> invites;
    // The invites follow the table's order, one for each figure.
    for (const FigureNarrations& figure : _figures)
        invites.push_back(getSoundFromFileName(figure.invite));
    return invites;
}

std::optional<FigureOptionsSounds> FigureLocationSelectionAssets::getOptionsForFigure(std::string_view figureAlias)
{
    const auto figure = std::ranges::find(_figures, figureAlias, &FigureNarrations::figureAlias);
    // An unknown alias must return here, as the end iterator cannot be dereferenced below.
    if (figure == _figures.end())
        return std::nullopt;
    return FigureOptionsSounds{getSoundFromFileName(figure->options), getSoundFromFileName(figure->specificOptions)};
}

} // namespace lunko
