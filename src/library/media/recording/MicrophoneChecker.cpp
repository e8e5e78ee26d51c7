/*
 * Listens to the microphone until a block holds a sample other than zero, or until the allowed
 * number of silent blocks has passed, then stops listening and reports the verdict.
 */
#include "library/media/recording/MicrophoneChecker.h"

#include <algorithm>

namespace lunko {

void MicrophoneChecker::checkMicrophoneState()
{
    _microphone = _micProvider->defaultMicrophone();
    if (!_microphone)
        return _microphoneDisabledEvent.invoke();
    _blocksLeft = SAMPLES_TO_CHECK_FOR_SOUND;
    // During a check it is already listening, so a further call merely restarts the count.
    if (!_microphone->hasListener(this))
        _microphone->addListener({this, &MicrophoneChecker::onSamples});
}

void MicrophoneChecker::onSamples(SampleBlock block)
{
    // The count is tested before it drops: blocks one to ten are searched, and the eleventh
    // concludes without being searched.
    if (_blocksLeft-- == 0)
        conclude(_microphoneDisabledEvent);
    else if (std::ranges::any_of(block, [](float sample) { return sample != 0; }))
        conclude(_microphoneEnabledEvent);
}

void MicrophoneChecker::conclude(SingleEvent<>& verdict)
{
    // In this order, because the handler may start another check.
    _microphone->removeListener(this);
    verdict.invoke();
}

} // namespace lunko
