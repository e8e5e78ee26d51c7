#pragma once

#include "edition/gamesmode/painterpaths/animationplayers/PainterPathsAnimationPlayer.h"

namespace lunko::painterpaths {

/// The base of the players that show a figure at a point of the map.
class StandingFigureAnimationPlayer : public PainterPathsAnimationPlayer {
public:
    StandingFigureAnimationPlayer(Ref<PooledArmature> armature, std::string figureAlias, Point point);

protected:
    void showAtPoint();
    std::string animationName(std::string_view nameTemplate) const;

private:
    std::string _figureAlias;
    Point _point;
};

/// Ends as the figure, picked up, begins to wait for its slide.
class PickupAndPrepareToSlideFigureAnimationPlayer final : public StandingFigureAnimationPlayer {
public:
    using StandingFigureAnimationPlayer::StandingFigureAnimationPlayer;
    void play() override;
};

class IdleFigureAnimationPlayer final : public StandingFigureAnimationPlayer {
public:
    using StandingFigureAnimationPlayer::StandingFigureAnimationPlayer;
    void play() override;
};

class PlaceDownFigureAnimationPlayer final : public StandingFigureAnimationPlayer {
public:
    using StandingFigureAnimationPlayer::StandingFigureAnimationPlayer;
    void play() override;
};

/// Loops the slide and its sound on the spot: it is the path that moves the figure.
class SlideFigureAnimationPlayer : public PainterPathsAnimationPlayer {
public:
    SlideFigureAnimationPlayer(Ref<PooledArmature> armature, std::string_view figureAlias,
                               Ref<ISoundPlayer> soundPlayer, std::string_view nameTemplate = "{0}_slide");
    void playWithSound(Ref<Sound> sound) override;

private:
    std::string _animationName;
};

class ReverseSlideAnimationPlayer final : public SlideFigureAnimationPlayer {
public:
    ReverseSlideAnimationPlayer(Ref<PooledArmature> armature, std::string_view figureAlias,
                                Ref<ISoundPlayer> soundPlayer)
        : SlideFigureAnimationPlayer(std::move(armature), figureAlias, std::move(soundPlayer), "{0}_slide_reverse")
    {}
};

} // namespace lunko::painterpaths
