#pragma once

#include "host/window/sound/SoundServer.h"
#include "runtime/core/Units.h"
#include "runtime/sound/SampleSource.h"

#include <QTimer>
#include <optional>
#include <vector>

namespace lunko::host {

/// Takes the mixer's frames to the default output, as fast as it makes room for them. While there is none, or it takes
/// nothing, they go by unheard in real time, so that sounds last as long as they should and still complete.
class Speakers {
public:
    explicit Speakers(SoundServer& server);

    /// Until then the mixer's time stands still.
    void open();

private:
    void pump();
    /// Fills the room that the output has with the next frames.
    void feed();
    void passSilently();

    SoundServer& _server;
    std::optional<SoundStream> _output;
    QTimer _pumpTimer;
    std::vector<StereoFrame> _frames;
    Milliseconds _mixedUntil = 0;
    Milliseconds _lastFed = 0;
};

} // namespace lunko::host
