/*
 * Holds back at most one detach, so that an attach of the same pair can turn it into a single
 * detach-attach; a newer detach or the tick pushes it out as a plain detach.
 */
#include "library/toy/DetachAttachLogic.h"

namespace lunko {

DetachAttachLogic::DetachAttachLogic(Ref<ITicker> ticker, Ref<IClock> clock)
    : _ticker(std::move(ticker)), _clock(std::move(clock))
{}

void DetachAttachLogic::handleDetachLogic(const std::string& element, const std::string& hotspot)
{
    if (_isDetachAttachEnabled)
        replaceHeldDetach(DetachInfo{element, hotspot, _clock->getCurrentTime()});
    else
        _detachEvent.invoke(element, hotspot);
}

void DetachAttachLogic::handleAttachLogic(const std::string& element, const std::string& hotspot)
{
    if (_isDetachAttachEnabled && _detachInfo && _detachInfo->element == element && _detachInfo->hotspot == hotspot) {
        _detachInfo.reset();
        _detachAttachEvent.invoke(element, hotspot);
    } else {
        _attachEvent.invoke(element, hotspot);
    }
}

void DetachAttachLogic::start()
{
    _ticker->addTickListener({this, &DetachAttachLogic::onTick});
}

void DetachAttachLogic::onTick()
{
    // The limit itself still waits: a detach held since 1000 stays at 1500 and goes out on the
    // first tick at 1501 or later.
    if (_detachInfo && _clock->getCurrentTime() - _detachInfo->startTime > MAX_TIME_TO_DISPATCH_DETACHEDATTACHED_MS)
        replaceHeldDetach(std::nullopt);
}

void DetachAttachLogic::replaceHeldDetach(std::optional<DetachInfo> next)
{
    // The held value is swapped out before the event is raised, so a listener that calls back in
    // finds the new state.
    if (const auto held = std::exchange(_detachInfo, std::move(next)))
        _detachEvent.invoke(held->element, held->hotspot);
}

} // namespace lunko
