/*
 * Collects the figure aliases a mode accepts, those of the board set followed by the optional
 * visiting ones, and answers from that list when the main switcher routes a placement.
 */
#include "library/ModeViewController.h"

#include "runtime/core/Error.h"

#include <algorithm>

namespace lunko {

ModeViewController::ModeViewController(Ref<IView> view, const Ref<IBoardSet>& boardSet,
                                       const Ref<IModeSupportedVisitingFigures>& supportedVisitingFigures)
    : ViewController(std::move(view)), _supportedFiguresAliases(boardSet->figuresAliases())
{
    if (supportedVisitingFigures)
        std::ranges::copy(supportedVisitingFigures->visitingFiguresAliases(),
                          std::back_inserter(_supportedFiguresAliases));
}

std::string ModeViewController::analyticsModeName() const
{
    // The switcher asks for the name before it changes anything, so a mode without one fails
    // before the switch.
    throw Error("Override and return the mode name for analytics");
}

bool ModeViewController::isFigureSupported(std::string_view alias) const
{
    // The whole alias must match, case included; a duplicate in the list makes no difference.
    return std::ranges::find(_supportedFiguresAliases, alias) != _supportedFiguresAliases.end();
}

} // namespace lunko
