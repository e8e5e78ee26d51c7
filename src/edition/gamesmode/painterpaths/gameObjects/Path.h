#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsView.h"
#include "edition/gamesmode/painterpaths/animationplayers/PainterPathsAnimationPlayer.h"
#include "edition/gamesmode/painterpaths/levels/Configurations.h"
#include "library/util/EnterFrameTicker.h"

namespace lunko::painterpaths {

/// One line of a picture, with its guide. It is free, then waits for the figure that was lifted from one of its ends,
/// then carries that figure, and at last is pending removal. It is drawn once.
class IPath : public virtual Object {
public:
    virtual void addGuideLineToView(IPainterPathsView& view) = 0;
    /// The location is one of its ends.
    virtual bool configurationExists(std::string_view locationAlias) const = 0;
    virtual const std::string& pendingFigureAlias() const = 0;
    virtual const std::string& guidelineStartLocationAlias() const = 0;
    virtual void setGuideLinePending(std::string figureAlias, std::string startLocationAlias) = 0;
    /// Whether the location is the end opposite the start; if so, it becomes the end location.
    virtual bool endLocationIsValid(std::string_view locationAlias) = 0;
    virtual void clearPendingGuideLine() = 0;
    virtual bool hasPendingFigure() const = 0;
    virtual bool isGuidePendingRemove() const = 0;
    virtual void drawGuideLine(Ref<ITicker> ticker, Ref<IPainterPathsView> view, Ref<DisplayObject> figureDisplay,
                               std::string brushAnimationName) = 0;
    virtual SingleEvent<>& drawGuideLineEndedEvent() = 0;
    virtual bool figureIsSliding() const = 0;
    virtual const std::string& guideLineEndLocationAlias() const = 0;
    virtual std::string brushAnimationName() const = 0;
    virtual bool isReverse() const = 0;
    virtual void removeGuideLineFromView(IPainterPathsView& view) = 0;
};

using Paths = std::vector<Ref<IPath>>;

/// It can be destroyed after its level's assets.
class Path final : public IPath {
public:
    Path(PathConfiguration configuration, std::string_view guideArmatureName, IAssets& levelAssets);

    void addGuideLineToView(IPainterPathsView& view) override;
    bool configurationExists(std::string_view locationAlias) const override;
    const std::string& pendingFigureAlias() const override { return _pendingFigureAlias; }
    const std::string& guidelineStartLocationAlias() const override { return _guidelineStartLocationAlias; }
    void setGuideLinePending(std::string figureAlias, std::string startLocationAlias) override;
    bool endLocationIsValid(std::string_view locationAlias) override;
    void clearPendingGuideLine() override;
    bool hasPendingFigure() const override { return !_pendingFigureAlias.empty(); }
    bool isGuidePendingRemove() const override { return _isGuidePendingRemove; }
    void drawGuideLine(Ref<ITicker> ticker, Ref<IPainterPathsView> view, Ref<DisplayObject> figureDisplay,
                       std::string brushAnimationName) override;
    SingleEvent<>& drawGuideLineEndedEvent() override { return _drawGuideLineEndedEvent; }
    bool figureIsSliding() const override { return _figureIsSliding; }
    const std::string& guideLineEndLocationAlias() const override { return _guideLineEndLocationAlias; }
    std::string brushAnimationName() const override { return _configuration.getBrushAnimationName(); }
    bool isReverse() const override { return _guidelineStartLocationAlias == _configuration.locationB; }
    void removeGuideLineFromView(IPainterPathsView& view) override;

private:
    void onDestroy() override;
    void onDrawingComplete();

    PathConfiguration _configuration;
    Ref<PooledArmature> _pathArmature;
    Ref<PooledArmature> _guideArmature;
    std::string _pendingFigureAlias;
    std::string _guidelineStartLocationAlias;
    std::string _guideLineEndLocationAlias;
    bool _isGuidePendingRemove = false;
    bool _figureIsSliding = false;
    Ref<IPainterPathsAnimationPlayer> _guideLineAnimationPlayer;
    SingleEvent<> _drawGuideLineEndedEvent;
};

} // namespace lunko::painterpaths
