#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "edition/gamesmode/painterpaths/animationplayers/PainterPathsAnimationPlayer.h"
#include "edition/gamesmode/painterpaths/levels/Configurations.h"

namespace lunko::painterpaths {

/// A figure on the map, for one step of a level. It knows where it stands on the board, and plays there.
class IFigure : public virtual Object {
public:
    virtual void addFigureToViewAndHide(IPainterPathsView& view) = 0;
    virtual const std::string& figureAlias() const = 0;
    virtual void setFigureLocation(std::string locationAlias) = 0;
    virtual void clearFigureLocation() = 0;
    /// Its location is known.
    virtual bool isAttached() const = 0;
    /// Also stops the sound of a slide.
    virtual void stopAnimationsAndHide() = 0;
    virtual void playPickupAndPrepareToSlide() = 0;
    virtual void playIdle() = 0;
    virtual void playSlideWithSound(Ref<Sound> sound) = 0;
    virtual void playSlideReverseWithSound(Ref<Sound> sound) = 0;
    /// Empty while it is off the board.
    virtual const std::string& locationAlias() const = 0;
    virtual void playPlaceDownAndIdle() = 0;
    virtual const Ref<Sprite>& display() const = 0;
    virtual std::string brushAnimationName() const = 0;
};

using Figures = std::vector<Ref<IFigure>>;

/// When its level's assets go first it still knows its location, and can be hidden and destroyed.
class Figure final : public IFigure {
public:
    static constexpr char FIGURE_ARMATURE_NAME[] = "{0}_animation";

    Figure(IAssets& levelAssets, FigureConfiguration configuration, Ref<ISoundPlayer> soundPlayer);

    void addFigureToViewAndHide(IPainterPathsView& view) override;
    const std::string& figureAlias() const override { return _configuration.figureAlias; }
    void setFigureLocation(std::string locationAlias) override { _locationAlias = std::move(locationAlias); }
    void clearFigureLocation() override { _locationAlias.clear(); }
    bool isAttached() const override { return !_locationAlias.empty(); }
    void stopAnimationsAndHide() override;
    void playPickupAndPrepareToSlide() override;
    void playIdle() override;
    void playSlideWithSound(Ref<Sound> sound) override;
    void playSlideReverseWithSound(Ref<Sound> sound) override;
    const std::string& locationAlias() const override { return _locationAlias; }
    void playPlaceDownAndIdle() override;
    const Ref<Sprite>& display() const override { return _display; }
    std::string brushAnimationName() const override { return _configuration.getBrushAnimationName(); }

private:
    void onDestroy() override;
    /// `detail` is the point to stand at, or the player for the sound.
    template <class Player>
    IPainterPathsAnimationPlayer& changePlayer(const auto& detail);
    Point locationPoint() const;

    FigureConfiguration _configuration;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<PooledArmature> _armature;
    Ref<Sprite> _display;
    Ref<IPainterPathsAnimationPlayer> _figureAnimationPlayer;
    std::string _locationAlias;
};

} // namespace lunko::painterpaths
