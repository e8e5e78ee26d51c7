/*
 * Turns keyframes into values over time. A track finds the two keys around a time and mixes them,
 * and the later key's ease shapes the way between them.
 */
#include "runtime/armature/ArmatureData.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lunko {
namespace {

float windup(float t)
{
    // Dips below 0 before it rises: at 0.5 it gives about -0.09. `Back` is its mirror image and
    // overshoots to about 1.09 there.
    constexpr float PULL = 1.70158F;
    return t * t * ((PULL + 1) * t - PULL);
}

/// Four arcs, each a quarter as high as the one before.
float bounce(float t)
{
    const auto arc = [t](float middle, float top) { return 7.5625F * (t - middle) * (t - middle) + top; };
    if (t < 1 / 2.75F)
        return arc(0, 0);
    if (t < 2 / 2.75F)
        return arc(1.5F / 2.75F, 0.75F);
    if (t < 2.5F / 2.75F)
        return arc(2.25F / 2.75F, 0.9375F);
    return arc(2.625F / 2.75F, 0.984375F);
}

} // namespace

float eased(Ease ease, float progress)
{
    const float t = progress;
    switch (ease) {
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Back: return 1 - windup(1 - t);
    case Ease::Windup: return windup(t);
    case Ease::Bounce: return bounce(t);
    case Ease::Elastic: return 1 - (1 - t) * std::exp2(-6 * t) * std::cos(t * 5 * std::numbers::pi_v<float>);
    case Ease::Hold: return t < 1 ? 0 : 1;
    }
    return t;
}

float Track::valueAt(float time) const
{
    // The first key strictly later than `time`, so the division below never meets a gap of zero.
    // Linear keys of 10 at time 1 and 20 at time 3 give 15 at time 2.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return next->value;
    const Key& previous = *(next - 1);
    // Show values are indices, and a mix of two would name some other display.
    if (next == keys.end() || property == Property::Show)
        return previous.value;
    const float progress = (time - previous.time) / (next->time - previous.time);
    return previous.value + (next->value - previous.value) * eased(next->ease, progress);
}

const AnimationData* ArmatureData::findAnimation(std::string_view animationName) const
{
    const auto found = std::ranges::find(animations, animationName, &AnimationData::name);
    return found == animations.end() ? nullptr : &*found;
}

} // namespace lunko
