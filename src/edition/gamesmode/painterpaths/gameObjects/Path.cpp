/*
 * Holds the guide and the stroke of one line, together with the aliases that tell which figure was
 * lifted and where. A caller sets the line pending, asks whether a location is its valid end, and
 * then has the stroke drawn. The start alias decides the direction: endLocationIsValid() and
 * drawGuideLine() both read it through isReverse(), so it must stay set until drawing has begun.
 */
#include "edition/gamesmode/painterpaths/gameObjects/Path.h"

#include "edition/gamesmode/painterpaths/animationplayers/DrawGuideLineAnimationPlayer.h"

namespace lunko::painterpaths {

// The armature's name is read from the member, as the parameter has been moved from by then. This
// relies on _configuration being declared before the armatures.
Path::Path(PathConfiguration configuration, std::string_view guideArmatureName, IAssets& levelAssets)
    : _configuration(std::move(configuration)),
      _pathArmature(levelAssets.getPooledArmature(_configuration.pathArmatureName)),
      _guideArmature(levelAssets.getPooledArmature(guideArmatureName))
{}

void Path::addGuideLineToView(IPainterPathsView& view)
{
    view.addChildToGuideContainer(_guideArmature->display());
    _guideArmature->play(_configuration.pathAnimationName);
}

void Path::removeGuideLineFromView(IPainterPathsView& view)
{
    view.removeChildFromGuideContainer(_guideArmature->display());
}

bool Path::configurationExists(std::string_view locationAlias) const
{
    return locationAlias == _configuration.locationA || locationAlias == _configuration.locationB;
}

void Path::setGuideLinePending(std::string figureAlias, std::string startLocationAlias)
{
    _pendingFigureAlias = std::move(figureAlias);
    _guidelineStartLocationAlias = std::move(startLocationAlias);
}

bool Path::endLocationIsValid(std::string_view locationAlias)
{
    // For a line from park to school, a start at school leaves only park, and a start at park
    // leaves only school. An unknown start gives B here too, which is why the start is checked as
    // well.
    const std::string& freeEnd = isReverse() ? _configuration.locationA : _configuration.locationB;
    if (!configurationExists(_guidelineStartLocationAlias) || locationAlias != freeEnd)
        return false;
    _guideLineEndLocationAlias = freeEnd;
    return true;
}

void Path::clearPendingGuideLine()
{
    // The flags for sliding and removal keep their values; only the aliases are reset.
    _pendingFigureAlias.clear();
    _guidelineStartLocationAlias.clear();
    _guideLineEndLocationAlias.clear();
}

void Path::drawGuideLine(Ref<ITicker> ticker, Ref<IPainterPathsView> view, Ref<DisplayObject> figureDisplay,
                         std::string brushAnimationName)
{
    // The view is not moved, because it is needed again below.
    _guideLineAnimationPlayer = make<DrawGuideLineAnimationPlayer>(
        _pathArmature, std::move(ticker), view, std::move(brushAnimationName), isReverse(), std::move(figureDisplay));
    _guideLineAnimationPlayer->animationEndedEvent().set({this, [this] { onDrawingComplete(); }});
    // Listener and flag are in place before play(), so even an end reported at once would be heard
    // and leave the flag false.
    _figureIsSliding = true;
    view->addChildToFigurePathContainer(_pathArmature->display());
    _guideLineAnimationPlayer->play();
    _pathArmature->display()->setVisible(true);
}

void Path::onDrawingComplete()
{
    // Both flags change before the event, so listeners already see a line that has stopped sliding
    // and awaits removal.
    _isGuidePendingRemove = true;
    _figureIsSliding = false;
    _drawGuideLineEndedEvent.invoke();
}

void Path::onDestroy()
{
    destroyAndReset(_guideLineAnimationPlayer);
    _pathArmature->destroy();
    _guideArmature->destroy();
}

} // namespace lunko::painterpaths
