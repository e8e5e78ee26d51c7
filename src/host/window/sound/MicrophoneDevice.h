#pragma once

#include "runtime/sound/Microphone.h"

#include <memory>

namespace lunko::host {

class SoundServer;

/// The sound server's default input, whenever the server has one, open only between `start` and `stop`.
class MicrophoneDevice final : public IMicrophoneDevice {
public:
    explicit MicrophoneDevice(SoundServer& server);
    ~MicrophoneDevice() override;

    void start(Handler<SampleBlock> onSamples) override;
    void stop() override;

private:
    class Recording;

    SoundServer& _server;
    std::unique_ptr<Recording> _recording;
};

} // namespace lunko::host
