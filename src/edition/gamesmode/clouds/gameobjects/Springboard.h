/*
 * Shows one launcher and plays its animations on demand. The caller picks the horizontal place and
 * whether the level can be won from it, while the height is fixed. The methods do no more than
 * start an animation: moving the figure is up to the caller.
 */
#pragma once

#include "edition/gamesmode/clouds/gameobjects/CloudsGameObject.h"

namespace lunko::clouds {

/// The launcher that stands for one location of the board.
class Springboard final : public CloudsGameObject {
public:
    static constexpr int ANIMATION_STRETCH_NUMBER_OF_FRAMES = 14;
    static constexpr double LOCATION_STRETCHED_Y = 1008;
    static constexpr double LOCATION_LEFT_X = 650;
    static constexpr double LOCATION_RIGHT_X = 1398;
    // Midway between the two side places: (650 + 1398) / 2 = 1024.
    static constexpr double SINGLE_SPRINGBOARD_X_LOCATION = 1024;

    Springboard(const Ref<ICloudsAssets>& assets, double locationX, Ref<ISoundPlayer> soundPlayer,
                bool isCorrectSpringBoard)
        : CloudsGameObject(assets, ARMATURE_NAME, std::move(soundPlayer), {locationX, LOCATION_Y}),
          _isCorrectSpringBoard(isCorrectSpringBoard)
    {
        // The sounds are tied to the animation names here, so `stretchSpringboard` and
        // `launchFigure` need no sound call of their own.
        animationCtrlr().setSoundForAnimation(assets->getArmSound(), ANIMATION_ARM);
        animationCtrlr().setSoundForAnimation(assets->getFireSound(), ANIMATION_FIRE);
    }

    double x() const { return armatureClip()->x(); }
    /// Whether the level can be won from here.
    bool isCorrectSpringBoard() const { return _isCorrectSpringBoard; }

    void playIdleSpringboard() { animationCtrlr().play(ANIMATION_IDLE); }
    void stretchSpringboard() { animationCtrlr().play(ANIMATION_ARM); }
    void launchFigure() { animationCtrlr().play(ANIMATION_FIRE); }
    // Touching a launcher has no effect on the figure.
    void hitFigure(Figure&) override {}

private:
    static constexpr char ARMATURE_NAME[] = "springboard";
    static constexpr char ANIMATION_IDLE[] = "idle";
    static constexpr char ANIMATION_ARM[] = "arm";
    static constexpr char ANIMATION_FIRE[] = "fire";
    static constexpr double LOCATION_Y = 1076;

    bool _isCorrectSpringBoard;
};

} // namespace lunko::clouds
