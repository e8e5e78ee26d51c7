/*
 * Guards one armature and at most one waiting complete handler. `wrap` subscribes to the
 * armature's completion, `play` stores the handler, and completion or `stop` clears it.
 */
#include "library/dependencies/armatures/ArmatureWrapper.h"

#include "library/util/Ensure.h"
#include "runtime/Runtime.h"
#include "runtime/armature/WorldClock.h"

namespace lunko {

const Ref<Armature>& ArmatureWrapper::armature() const
{
    Ensure::isNotNull(_armature, _accessError);
    return _armature;
}

void ArmatureWrapper::playInLoop(std::string_view animationName)
{
    armature()->play(animationName, Armature::ENDLESS);
}

void ArmatureWrapper::play(std::string_view animationName, Handler<> completeHandler)
{
    Ensure::isFalse(hasCompleteHandler(), "Someone else registered to be notified on animation complete");
    armature()->play(animationName);
    // Stored after the armature has started, so that a `play` that throws leaves no handler
    // behind.
    _completeHandler = std::move(completeHandler);
}

void ArmatureWrapper::stop()
{
    if (_armature)
        _armature->stop();
    _completeHandler = nullptr;
}

void ArmatureWrapper::wrap(Ref<Armature> armature)
{
    Ensure::isNotNull(armature);
    // Without this, a completion of the former armature would fire the handler meant for the new
    // one.
    if (_armature)
        _armature->animationCompleted.remove(this);
    _armature = std::move(armature);
    // The handler is taken out before it is called, so it may itself call `play` without failing
    // the check there.
    _armature->animationCompleted.add({this, [this] { std::exchange(_completeHandler, nullptr)(); }});
}

Ref<Armature> ArmatureWrapper::unwrap()
{
    stop();
    if (_armature) {
        runtime().worldClock().remove(*_armature);
        _armature->removeFromParent();
    }
    return std::exchange(_armature, nullptr);
}

} // namespace lunko
