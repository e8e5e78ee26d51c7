/*
 * Declares the weather of the sky: two clouds that harm a figure and report to the controller, and
 * rain that is mere decoration. The crying cloud animates from its construction on, whereas the
 * thunder and the rain wait for `makeThunder` and `rain`.
 */
#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

namespace lunko::clouds {

/// Weeps now and then. Its tears are part of its drawing, and wash down a figure that flies through them.
class CryingCloud final : public CloudsGameObject {
public:
    CryingCloud(const Ref<ICloudsAssets>& assets, Point location, CloudsViewController& cloudViewController,
                Ref<ISoundPlayer> soundPlayer);

    void hitFigure(Figure& figure) override;

private:
    static constexpr char ARMATURE_NAME[] = "cry_cloud";
    static constexpr char IDLE_ANIMATION[] = "cloud_cring";

    // A plain reference, so the controller has to outlive the cloud.
    CloudsViewController& _controller;
};

// Electrocutes a figure that hits it. It stays still until `makeThunder` is called.
class ThunderCloud final : public CloudsGameObject {
public:
    ThunderCloud(const Ref<ICloudsAssets>& assets, Point location, CloudsViewController& cloudViewController,
                 Ref<ISoundPlayer> soundPlayer);

    // Loops, and with it the lightning sound that the constructor tied to this animation.
    void makeThunder() { animationCtrlr().playInLoop(ANIMATION_THUNDER); }
    void hitFigure(Figure& figure) override;

private:
    static constexpr char ARMATURE_NAME[] = "lightning_cloud";
    static constexpr char ANIMATION_THUNDER[] = "lightning1";

    CloudsViewController& _controller;
};

/// Scenery at the sides of the sky.
class RainingCloud final : public CloudsGameObject {
public:
    static constexpr double LOCATION_TOP_LEFT_CORNER_X = 153;
    static constexpr double LOCATION_TOP_RIGHT_CORNER_X = 1866;

    RainingCloud(const Ref<ICloudsAssets>& assets, double locationX, Ref<ISoundPlayer> soundPlayer)
        : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), {locationX, LOCATION_TOP_CORNER_Y})
    {}

    void rain() { animationCtrlr().play(ANIMATION_RAIN); }
    // Figures fly through the rain, which is why `hitFigure` below has nothing to do.
    bool letsPass(const Figure&) const override { return true; }
    void hitFigure(Figure&) override {}

private:
    static constexpr char ARMATURE_NAME[] = "rain_side";
    static constexpr char ANIMATION_RAIN[] = "on";
    static constexpr double LOCATION_TOP_CORNER_Y = 235;
};

} // namespace lunko::clouds
