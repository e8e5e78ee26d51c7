/*
 * Turns the board's attach and detach events into figure animations and painted guide lines.
 * Lifting a figure from an end of a free line makes the line wait for it, and attaching it at a
 * valid end starts the drawing and the slide. When the drawing ends, the finished lines leave the
 * game state and the view, and the next step is called. A figure's stored location and a line's
 * pending figure carry the progress between events.
 */
#include "edition/gamesmode/painterpaths/PainterPathsDetachAttachLogic.h"

#include "library/util/Ensure.h"
#include "runtime/core/Error.h"

namespace lunko::painterpaths {

PainterPathsDetachAttachLogic::PainterPathsDetachAttachLogic(Ref<PainterPathsGameState> gameState, Handler<> nextStep,
                                                             Ref<ITicker> ticker, Ref<IPainterPathsView> view)
    : _gameState(std::move(gameState)), _nextStep(std::move(nextStep)), _ticker(std::move(ticker)),
      _view(std::move(view))
{}

void PainterPathsDetachAttachLogic::handleElementAttached(const std::string& figureAlias,
                                                          const std::string& locationAlias)
{
    const Ref<IFigure> figure = _gameState->getFigure(figureAlias);
    if (!figure)
        return;
    // Stored before the line is looked at, because placePendingFigure() and, after a slide,
    // onDrawingEnded() judge by this location.
    figure->setFigureLocation(locationAlias);

    if (const Ref<IPath> line = _gameState->getGuideLineForPendingFigure(figureAlias)) {
        placePendingFigure(*figure, *line);
    } else {
        cancelLineWaitingAt(locationAlias);
        figure->playIdle();
    }
}

void PainterPathsDetachAttachLogic::handleElementDetached(const std::string& figureAlias,
                                                          const std::string& locationAlias)
{
    const Ref<IFigure> figure = _gameState->getFigure(figureAlias);
    if (!figure)
        return;
    // A figure that is not known to be attached takes the event's location, so that the line below
    // has a start to record.
    if (!figure->isAttached())
        figure->setFigureLocation(locationAlias);

    const Ref<IPath> line = _gameState->guideLineConfigurationExistForLocation(locationAlias);
    // A line that already waits stays with its first figure; another one lifted from its ends is
    // just hidden.
    if (line && !line->hasPendingFigure()) {
        line->setGuideLinePending(figureAlias, figure->locationAlias());
        figure->playPickupAndPrepareToSlide();
    } else {
        figure->stopAnimationsAndHide();
    }
    // Cleared last, since the pending line takes its start from this location.
    figure->clearFigureLocation();
}

void PainterPathsDetachAttachLogic::placePendingFigure(IFigure& figure, IPath& line)
{
    // A slide under way is not disturbed. cancelLineWaitingAt() holds to the same rule, so the
    // line keeps the pending alias that onDrawingEnded() needs.
    if (line.figureIsSliding())
        return;
    if (line.endLocationIsValid(figure.locationAlias())) {
        drawAndSlide(figure, line);
    } else {
        line.clearPendingGuideLine();
        figure.playIdle();
    }
}

void PainterPathsDetachAttachLogic::cancelLineWaitingAt(const std::string& locationAlias)
{
    const Ref<IPath> line = _gameState->guideLineConfigurationExistForLocation(locationAlias);
    if (!line || !line->hasPendingFigure() || line->figureIsSliding())
        return;
    // The alias is read from the line, so the figure must be hidden before the line forgets it.
    _gameState->getFigure(line->pendingFigureAlias())->stopAnimationsAndHide();
    line->clearPendingGuideLine();
}

void PainterPathsDetachAttachLogic::drawAndSlide(IFigure& figure, IPath& line)
{
    line.drawGuideLineEndedEvent().set({this, [this] { onDrawingEnded(); }});
    // Found before the slide starts, because a brush type that is neither figure nor path throws.
    const std::string brush = brushAnimationName(figure, line);
    const Ref<Sound> sound = _view->assets()->getFigureSlideSound(figure.figureAlias());
    if (line.isReverse())
        figure.playSlideReverseWithSound(sound);
    else
        figure.playSlideWithSound(sound);
    line.drawGuideLine(_ticker, _view, figure.display(), brush);
}

// The configured type picks one source, figure or path. The other is no fallback: an empty name
// fails the check.
std::string PainterPathsDetachAttachLogic::brushAnimationName(const IFigure& figure, const IPath& line) const
{
    const std::string& type = _gameState->brushConfigurationType();
    std::string name;
    if (type == BrushConfigurationType::BRUSH_CONFIGURATIONTYPE_FIGURE) {
        name = figure.brushAnimationName();
        Ensure::stringHasValue(name, "Trying to use figure brush, when brush is configured per path.");
    } else if (type == BrushConfigurationType::BRUSH_CONFIGURATIONTYPE_PATH) {
        name = line.brushAnimationName();
        Ensure::stringHasValue(name, "Trying to use path brush, when brush is configured per figure.");
    } else {
        throw Error("Configuration not available");
    }
    return name;
}

void PainterPathsDetachAttachLogic::onDrawingEnded()
{
    // The list is a separate copy, so removing lines from the game state does not upset the loop.
    for (const Ref<IPath>& line : _gameState->getGuideLinesPendingRemove()) {
        const Ref<IFigure> figure = _gameState->getFigure(line->pendingFigureAlias());
        figure->stopAnimationsAndHide();
        // The figure may have moved during the slide: at the line's end it is placed down, at
        // another location it idles, and off the board it stays hidden.
        if (figure->locationAlias() == line->guideLineEndLocationAlias())
            figure->playPlaceDownAndIdle();
        else if (figure->isAttached())
            figure->playIdle();
        _gameState->removeGuideLine(line);
        line->removeGuideLineFromView(*_view);
    }
    _nextStep();
}

} // namespace lunko::painterpaths
