/*
 * Clips that are only looked at: Effect derives from AnimatedClip and not from IGameObject, so it
 * has no bounds() or hitFigure(). Cloud owns a WooshCollectingCloudEffect and plays it at its own
 * position.
 */
#pragma once

#include "edition/gamesmode/clouds/AnimatedClip.h"

namespace lunko::clouds {

/// An animation that takes part in no collision.
class Effect : public AnimatedClip {
public:
    Effect(const Ref<ICloudsAssets>& assets, std::string_view effectArmatureName, Ref<ISoundPlayer> soundPlayer)
        : AnimatedClip(assets, effectArmatureName, std::move(soundPlayer))
    {}
};

class WooshCollectingCloudEffect final : public Effect {
public:
    WooshCollectingCloudEffect(const Ref<ICloudsAssets>& assets, Ref<ISoundPlayer> soundPlayer)
        : Effect(assets, "woosh_collecting_cloud", std::move(soundPlayer))
    {}
};

} // namespace lunko::clouds
