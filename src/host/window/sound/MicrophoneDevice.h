#pragma once

#include "runtime/sound/Microphone.h"

#include <memory>

namespace lunko::host {

/// The default input, open only between `start` and `stop`.
class MicrophoneDevice final : public IMicrophoneDevice {
public:
    MicrophoneDevice();
    ~MicrophoneDevice() override;

    static bool isPresent();

    void start(Handler<SampleBlock> onSamples) override;
    void stop() override;

private:
    class Recording;

    std::unique_ptr<Recording> _recording;
};

} // namespace lunko::host
