/*
 * Lets a cloud stop three figures, with one animation for each hit, and then stand aside. The hit
 * count is both the index of the next animation and the test for being broken. hitFigure() runs
 * two animations side by side: the figure's reports to the controller, and the cloud's raises the
 * destroyed event after the last hit.
 */
#include "edition/gamesmode/clouds/gameobjects/BreakingCloud.h"

#include "edition/gamesmode/clouds/CloudsViewController.h"

#include <array>

namespace lunko::clouds {

namespace {

constexpr char ARMATURE_NAME[] = "breacking_cloud";
constexpr char IDLE_ANIMATION[] = "position_1";
constexpr char HIT_ANIMATION_1[] = "position_2";
constexpr char HIT_ANIMATION_2[] = "position_3";
constexpr char HIT_ANIMATION_3[] = "position_4";
constexpr std::array HIT_ANIMATIONS{HIT_ANIMATION_1, HIT_ANIMATION_2, HIT_ANIMATION_3};

} // namespace

BreakingCloud::BreakingCloud(const Ref<ICloudsAssets>& assets, Point location,
                             CloudsViewController& cloudViewController, Ref<ISoundPlayer> soundPlayer)
    : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), location), _controller(cloudViewController)
{
    animationCtrlr().playInLoop(IDLE_ANIMATION);
}

bool BreakingCloud::isBroken() const
{
    return _hitCount == HIT_ANIMATIONS.size();
}

void BreakingCloud::hitFigure(Figure& figure)
{
    figure.markHit();
    figure.playBreakingAnimation({this, [this, &figure] { _controller.breakingCloudHit(figure); }});
    // The count goes up before the animation starts, so the third hit makes letsPass() true while
    // the last animation still plays. A fourth hit would make at() throw, as the indices end at 2.
    animationCtrlr().play(HIT_ANIMATIONS.at(_hitCount++), {this, [this] {
                                                               if (isBroken())
                                                                   _cloudDestroyedEvent.invoke();
                                                           }});
}

} // namespace lunko::clouds
