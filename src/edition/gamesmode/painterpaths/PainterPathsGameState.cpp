/*
 * Keeps the level's figures and the current step's guide lines, and finds them by alias, location
 * or state. Each list is paired with a resource holder: the list serves the lookups, and the
 * holder destroys the objects on clearing. Lookups that find nothing return null.
 */
#include "edition/gamesmode/painterpaths/PainterPathsGameState.h"

#include <algorithm>

namespace lunko::painterpaths {

void PainterPathsGameState::initLevelFigures(Figures figures)
{
    _levelFigures = std::move(figures);
    for (const Ref<IFigure>& figure : _levelFigures)
        _figureResources.add(figure);
}

void PainterPathsGameState::initLevelStepGuideLines(Paths guideLines)
{
    // The new lines replace the old list, while the resource holder is only added to here.
    _levelStepGuideLines = std::move(guideLines);
    for (const Ref<IPath>& line : _levelStepGuideLines)
        _guideLineResources.add(line);
}

Ref<IFigure> PainterPathsGameState::getFigure(std::string_view figureAlias) const
{
    const auto found = std::ranges::find(_levelFigures, figureAlias, &IFigure::figureAlias);
    return found == _levelFigures.end() ? nullptr : *found;
}

Ref<IPath> PainterPathsGameState::getGuideLineForPendingFigure(std::string_view figureAlias) const
{
    const auto found = std::ranges::find(_levelStepGuideLines, figureAlias, &IPath::pendingFigureAlias);
    return found == _levelStepGuideLines.end() ? nullptr : *found;
}

Ref<IPath> PainterPathsGameState::guideLineConfigurationExistForLocation(std::string_view locationAlias) const
{
    // The search runs to the end, so if several lines have the location, the last one wins.
    Ref<IPath> last;
    for (const Ref<IPath>& line : _levelStepGuideLines) {
        if (line->configurationExists(locationAlias))
            last = line;
    }
    return last;
}

Paths PainterPathsGameState::getGuideLinesPendingRemove() const
{
    // A new list with the same line objects, in step order; the caller may remove lines from the
    // state while walking it.
    Paths drawn;
    std::ranges::copy_if(_levelStepGuideLines, std::back_inserter(drawn), &IPath::isGuidePendingRemove);
    return drawn;
}

void PainterPathsGameState::clearFigures()
{
    // Destroying and emptying go together, so that getFigure() cannot return a destroyed figure.
    _figureResources.destroy();
    _levelFigures.clear();
}

void PainterPathsGameState::clear()
{
    clearFigures();
    _guideLineResources.destroy();
    _levelStepGuideLines.clear();
}

} // namespace lunko::painterpaths
