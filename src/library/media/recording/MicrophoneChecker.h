#pragma once

#include "library/events/SingleEvent.h"
#include "library/media/recording/MicrophoneProvider.h"

namespace lunko {

/// Finds out whether the microphone really delivers sound: one that the user has denied gives exact zeros.
class IMicrophoneChecker : public virtual Object {
public:
    /// Invokes one of the two events, at once on a device without a microphone. A further call starts afresh.
    virtual void checkMicrophoneState() = 0;
    virtual SingleEvent<>& microphoneEnabledEvent() = 0;
    virtual SingleEvent<>& microphoneDisabledEvent() = 0;
};

class MicrophoneChecker final : public IMicrophoneChecker {
public:
    explicit MicrophoneChecker(Ref<IMicrophoneProvider> micProvider) : _micProvider(std::move(micProvider)) {}

    void checkMicrophoneState() override;
    SingleEvent<>& microphoneEnabledEvent() override { return _microphoneEnabledEvent; }
    SingleEvent<>& microphoneDisabledEvent() override { return _microphoneDisabledEvent; }

private:
    /// In blocks of samples.
    static constexpr int SAMPLES_TO_CHECK_FOR_SOUND = 10;

    void onSamples(SampleBlock block);
    void conclude(SingleEvent<>& verdict);

    Ref<IMicrophoneProvider> _micProvider;
    Microphone* _microphone = nullptr;
    int _blocksLeft = SAMPLES_TO_CHECK_FOR_SOUND;
    SingleEvent<> _microphoneEnabledEvent;
    SingleEvent<> _microphoneDisabledEvent;
};

} // namespace lunko
