#pragma once

#include "library/events/SingleEvent.h"
#include "library/figurelocationselection/FigureLocationPair.h"
#include "library/toy/IToyResponder.h"

#include <functional>

namespace lunko {

/// Reports the end of the animations that the logic's hooks have started, never from inside a hook.
class IFigureLocationSelectionLogicView : public virtual Object {
public:
    virtual SingleEvent<>& exitAnimationsCompleteEvent() = 0;
    virtual SingleEvent<>& enterAnimationsCompleteEvent() = 0;
};

/// Turns placements and removals, which come at any moment, into a strict sequence: handle a pair, enter, stay, exit.
/// An animation that has started plays to its end, and what happened meanwhile is remembered as one pending pair.
/// Its owner destroys it with itself.
class FigureLocationSelectionLogic final : public IToyResponder {
public:
    /// `handleFigureLocation` is called when a pair has become current. It answers true when it has consumed the pair,
    /// and false when it has started the enter animations. `onExiting` must start the exit animations.
    /// `onAfterEntered` is called when the pair has entered and still stands on the board.
    FigureLocationSelectionLogic(IFigureLocationSelectionLogicView& view, std::function<bool()> handleFigureLocation,
                                 Handler<> onExiting, Handler<> onAfterEntered = {});

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

    /// The pair that is being handled or shown; `Empty` while waiting.
    FigureLocationPair currentFigureLocationPair() const { return _begin; }

private:
    enum class State { STATE_WAITING, STATE_CURRENT_ENTERING, STATE_CURRENT_ENTERED, STATE_CURRENT_EXITING };
    using enum State;

    void onEnterAnimationsComplete();
    void onExitAnimationsComplete();
    void handleEndPair();
    void startExit();
    void wait();

    std::function<bool()> _handleFigureLocation;
    Handler<> _onExiting;
    Handler<> _onAfterEntered;
    State _state = STATE_WAITING;
    FigureLocationPair _begin = FigureLocationPair::Empty;
    FigureLocationPair _end = FigureLocationPair::Empty; ///< Where to go once the running animation has finished.
};

} // namespace lunko
