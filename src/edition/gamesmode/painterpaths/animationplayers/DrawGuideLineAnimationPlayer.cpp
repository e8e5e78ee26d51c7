/*
 * Plays a path in three animations, start, drawing and end, each begun by the callback of the one
 * before. The figure's display hangs on a bone of the path throughout, and a tick listener makes
 * the stamps during the drawing animation only. At the end the display goes back to the view and
 * the listener of the ended event is told.
 */
#include "edition/gamesmode/painterpaths/animationplayers/DrawGuideLineAnimationPlayer.h"

#include <cmath>

namespace lunko::painterpaths {

// `_names` is declared before `_brushArmature`, which needs it to find its child: "brush", or
// "brush_reverse" for a reversed path.
DrawGuideLineAnimationPlayer::DrawGuideLineAnimationPlayer(Ref<PooledArmature> pathArmature, Ref<ITicker> ticker,
                                                           Ref<IPainterPathsView> view, std::string brushAnimationName,
                                                           bool isReverse, Ref<DisplayObject> figureDisplay)
    : PainterPathsAnimationPlayer(std::move(pathArmature)), _ticker(std::move(ticker)), _view(std::move(view)),
      _brushAnimationName(std::move(brushAnimationName)), _names(isReverse ? REVERSE : FORWARD),
      _figureDisplay(std::move(figureDisplay)), _brushArmature(pooledArmature()->child(_names.brush))
{}

void DrawGuideLineAnimationPlayer::play()
{
    // The display still has its position on the map, which would be added to that of the bone as
    // an offset.
    _figureDisplay->setPosition(0, 0);
    pooledArmature()->bone(FIGURE_BONE_NAME)->setDisplay(_figureDisplay);
    animationController().play(_names.startAnimation, {this, [this] { onStarted(); }});
}

void DrawGuideLineAnimationPlayer::onStarted()
{
    _brushArmature->play(_brushAnimationName);
    animationController().play(_names.drawingAnimation, {this, [this] { onDrawn(); }});
    _ticker->addTickListener({this, [this] { stamp(); }});
}

// Copies the brush at its present place. Fractions are cut off toward zero, so a bone at (103.8,
// 57.2) gives a stamp at (103, 57).
void DrawGuideLineAnimationPlayer::stamp()
{
    const Point point = pooledArmature()->bone(_names.brush)->globalPosition();
    const Ref<PooledArmature> stamp = _stamps.add(_view->currentLevelAssets()->getPooledArmature(_names.brush));
    stamp->display()->setPosition(std::trunc(point.x), std::trunc(point.y));
    stamp->play(_brushAnimationName);
    _view->addChildToDrawingContainer(stamp->display());
}

void DrawGuideLineAnimationPlayer::onDrawn()
{
    // Removes the tick listener only; without this, stamps would go on through the end animation.
    stop();
    _brushArmature->stop();
    animationController().play(_names.endAnimation, {this, [this] { onEnded(); }});
}

void DrawGuideLineAnimationPlayer::onEnded()
{
    _figureDisplay->setVisible(false);
    // The member is emptied in the same step, so that onDestroy does not take the returned figure
    // off the view again.
    _view->addChildToFigurePathContainer(std::exchange(_figureDisplay, nullptr));
    animationEndedEvent().invoke();
}

// A player destroyed before its end still holds the figure, and takes it off the bone. The painted
// line goes with the stamps.
void DrawGuideLineAnimationPlayer::onDestroy()
{
    if (_figureDisplay)
        _figureDisplay->removeFromParent();
    _stamps.destroy();
}

} // namespace lunko::painterpaths
