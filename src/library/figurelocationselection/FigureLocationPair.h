#pragma once

#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"

namespace lunko {

/// A figure standing on a location.
class FigureLocationPair {
public:
    /// Has neither figure nor location.
    static const FigureLocationPair Empty;

    FigureLocationPair(Ref<ToyFigure> figure, Ref<ToyLocation> location)
        : _figure(std::move(figure)), _location(std::move(location))
    {}

    const Ref<ToyFigure>& figure() const { return _figure; }
    const Ref<ToyLocation>& location() const { return _location; }

    bool isEmpty() const { return !_figure; }
    /// By aliases. `Empty` equals only itself.
    bool isEqualTo(const FigureLocationPair& other) const
    {
        if (isEmpty() || other.isEmpty())
            return isEmpty() == other.isEmpty();
        return _figure->alias() == other._figure->alias() && _location->alias() == other._location->alias();
    }

private:
    Ref<ToyFigure> _figure;
    Ref<ToyLocation> _location;
};

inline const FigureLocationPair FigureLocationPair::Empty{nullptr, nullptr};

} // namespace lunko
