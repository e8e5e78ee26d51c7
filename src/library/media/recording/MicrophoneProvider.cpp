/*
 * Fetches the runtime's microphone once, when constructed, and sets it up before it can be handed
 * out. Without a microphone the pointer stays null.
 */
#include "library/media/recording/MicrophoneProvider.h"

#include "runtime/Runtime.h"

namespace lunko {

namespace {

constexpr int RATE_IN_KILOHERTZ = 44;
constexpr double GAIN = 70;

} // namespace

MicrophoneProvider::MicrophoneProvider() : _microphone(runtime().microphone())
{
    if (!_microphone)
        return;
    _microphone->setSilenceLevel(0);
    _microphone->setRate(RATE_IN_KILOHERTZ);
    _microphone->setGain(GAIN);
}

} // namespace lunko
