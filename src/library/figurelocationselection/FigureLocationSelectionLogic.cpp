/*
 * Runs a cycle of waiting, entering, entered and exiting, driven by placements on one side and the
 * view's animation events on the other. `_begin` is the pair being handled or shown, `_end` the
 * latest one wanted. While an animation runs only `_end` changes, and the completion handlers then
 * act on it.
 */
#include "library/figurelocationselection/FigureLocationSelectionLogic.h"

namespace lunko {

FigureLocationSelectionLogic::FigureLocationSelectionLogic(IFigureLocationSelectionLogicView& view,
                                                           std::function<bool()> handleFigureLocation,
                                                           Handler<> onExiting, Handler<> onAfterEntered)
    : _handleFigureLocation(std::move(handleFigureLocation)), _onExiting(std::move(onExiting)),
      _onAfterEntered(std::move(onAfterEntered))
{
    view.enterAnimationsCompleteEvent().set({this, &FigureLocationSelectionLogic::onEnterAnimationsComplete});
    view.exitAnimationsCompleteEvent().set({this, &FigureLocationSelectionLogic::onExitAnimationsComplete});
}

void FigureLocationSelectionLogic::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (isDestroyed())
        return;
    // While entering or exiting, this assignment is the whole effect, so a later placement
    // overwrites an earlier pending one.
    _end = {figure, location};
    if (_state == STATE_WAITING)
        handleEndPair();
    else if (_state == STATE_CURRENT_ENTERED)
        startExit();
}

void FigureLocationSelectionLogic::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>&)
{
    // Removing a figure that a later placement has already superseded must not clear the pending
    // pair.
    if (figure != _end.figure())
        return;
    _end = FigureLocationPair::Empty;
    if (_state == STATE_CURRENT_ENTERED)
        startExit();
}

void FigureLocationSelectionLogic::onEnterAnimationsComplete()
{
    if (_state != STATE_CURRENT_ENTERING)
        return;
    // If the figure was lifted while it was entering, `_end` is empty and differs from `_begin`,
    // so it exits without `_onAfterEntered`.
    if (!_begin.isEqualTo(_end))
        return startExit();
    _state = STATE_CURRENT_ENTERED;
    _onAfterEntered();
}

void FigureLocationSelectionLogic::onExitAnimationsComplete()
{
    if (_state == STATE_CURRENT_EXITING)
        _end.isEmpty() ? wait() : handleEndPair();
}

void FigureLocationSelectionLogic::handleEndPair()
{
    // Set before the hook runs, because the hook can read the current pair.
    _begin = _end;
    if (_handleFigureLocation())
        wait();
    else
        _state = STATE_CURRENT_ENTERING;
}

void FigureLocationSelectionLogic::startExit()
{
    _state = STATE_CURRENT_EXITING;
    _onExiting();
}

void FigureLocationSelectionLogic::wait()
{
    _state = STATE_WAITING;
    _begin = _end = FigureLocationPair::Empty;
}

} // namespace lunko
