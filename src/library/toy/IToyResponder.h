#pragma once

#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"

namespace lunko {

/// Is told what happens to the figures on the board.
class IToyResponder : public virtual Object {
public:
    virtual void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;
    virtual void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;
    /// The figure was lifted and put straight back. Only while the toy manager merges the two.
    virtual void onElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;
};

} // namespace lunko
