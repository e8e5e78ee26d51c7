#pragma once

#include "runtime/core/Object.h"
#include "runtime/display/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lunko {

/// What the board of an edition holds.
class IBoardSet : public virtual Object {
public:
    /// In board order.
    virtual std::vector<std::string> figuresAliases() const = 0;
    virtual std::vector<std::string> locationsAliases() const = 0;
    /// Where the location lies on the town background, in design units. None for any other alias.
    virtual std::optional<Point> getEstablishingShootLocationPoint(std::string_view locationAlias) const = 0;
    /// The locations in stacking order, back to front.
    virtual const std::vector<std::string>& locationOrder() const = 0;
    /// Throws for a figure without a category.
    virtual int getYouTubeCategoryIdForFigure(std::string_view figureAlias) const = 0;
    virtual std::string mainTutorialHostFigure() const = 0;
    virtual std::string lunkoSetName() const = 0;
    /// The figures that the board accepts besides its own.
    virtual std::vector<std::string> visitingFiguresAliases() const = 0;
};

/// The base of every board set. A subclass fills the containers in its constructor, and overrides the location points,
/// the tutorial's host and the set's name, which throw here.
class BoardSet : public IBoardSet {
public:
    std::vector<std::string> figuresAliases() const override { return _figureAliases; }
    std::vector<std::string> locationsAliases() const override { return _hotspotAliases; }
    std::optional<Point> getEstablishingShootLocationPoint(std::string_view locationAlias) const override;
    const std::vector<std::string>& locationOrder() const override { return _locationOrder; }
    int getYouTubeCategoryIdForFigure(std::string_view figureAlias) const override;
    std::string mainTutorialHostFigure() const override;
    std::string lunkoSetName() const override;
    std::vector<std::string> visitingFiguresAliases() const override { return _visitingFigureAliases; }

protected:
    using Categories = std::map<std::string, int, std::less<>>;

    std::vector<std::string>& figureAliases() { return _figureAliases; }
    std::vector<std::string>& hotspotAliases() { return _hotspotAliases; }
    void setLocationOrder(std::vector<std::string> order) { _locationOrder = std::move(order); }
    Categories& figureYouTubeCategories() { return _figureYouTubeCategories; }
    std::vector<std::string>& visitingFigureAliases() { return _visitingFigureAliases; }

private:
    std::vector<std::string> _figureAliases;
    std::vector<std::string> _hotspotAliases;
    std::vector<std::string> _locationOrder;
    Categories _figureYouTubeCategories;
    std::vector<std::string> _visitingFigureAliases;
};

} // namespace lunko
