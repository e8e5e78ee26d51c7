#pragma once

#include "runtime/core/Units.h"
#include "runtime/sound/SampleSource.h"

#include <QTimer>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace lunko::host {

/// Takes the mixer's frames to the default output. While there is none, or it takes nothing, they go by unheard in real
/// time, so that sounds last as long as they should and still complete.
class Speakers {
public:
    Speakers();
    ~Speakers();

    /// Until then the mixer's time stands still.
    void open();

private:
    void openOutput();
    void pump();
    /// Whether the output took anything.
    bool feedOutput();
    void passSilently();

    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _output = nullptr;
    QTimer _pumpTimer;
    QTimer _retryTimer;
    std::vector<StereoFrame> _frames;
    Milliseconds _mixedUntil = 0;
    Milliseconds _lastFed = 0;
};

} // namespace lunko::host
