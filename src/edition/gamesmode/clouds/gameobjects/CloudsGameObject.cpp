/*
 * Gives the game objects their hit box and their movement. An object has one tween, and moveTo()
 * cancels it before starting the next, so a new goal replaces the old one. moveUpAndDown() only
 * picks the first leg; shuttle() then calls itself at each end with the two heights swapped.
 */
#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

#include "runtime/core/Error.h"

namespace lunko::clouds {

namespace {

constexpr double HARMLESS_MARGIN = 0.2;

} // namespace

CloudsGameObject::CloudsGameObject(const Ref<ICloudsAssets>& assets, std::string_view armatureName,
                                   Ref<ISoundPlayer> soundPlayer, Point position)
    : IGameObject(assets, armatureName, std::move(soundPlayer))
{
    armatureClip()->setPosition(position);
}

Rect CloudsGameObject::bounds() const
{
    const Rect drawn = armatureClip()->bounds();
    // A drawing 200 wide loses 40 on each side, which leaves 120.
    return drawn.inflated(-drawn.width * HARMLESS_MARGIN, -drawn.height * HARMLESS_MARGIN);
}

void CloudsGameObject::hitFigure(Figure&)
{
    throw Error("Not implemented");
}

void CloudsGameObject::moveTo(const TweenGoal& goal, Seconds duration, Handler<> onComplete)
{
    _movement.cancel();
    _movement = Tween::start(this, armatureClip(), duration, goal, std::move(onComplete));
}

void CloudsGameObject::moveUpAndDown(Direction start, double top, double bottom, Seconds legDuration)
{
    // A sideways start matches neither case and moves nothing.
    if (start == DIRECTION_TOP)
        shuttle(top, bottom, legDuration);
    else if (start == DIRECTION_BOTTOM)
        shuttle(bottom, top, legDuration);
}

void CloudsGameObject::shuttle(double fromY, double toY, Seconds legDuration)
{
    armatureClip()->setY(fromY);
    moveTo({.y = toY}, legDuration, {this, [=, this] { shuttle(toY, fromY, legDuration); }});
}

} // namespace lunko::clouds
