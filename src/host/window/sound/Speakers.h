#pragma once

#include "runtime/core/Units.h"
#include "runtime/sound/SampleSource.h"

#include <QTimer>
#include <memory>
#include <vector>

class QAudioSink;

namespace lunko::host {

/// Takes the mixer's frames to the default output, which pulls them as it makes room. While there is none, or it takes
/// nothing, they go by unheard in real time, so that sounds last as long as they should and still complete.
class Speakers {
public:
    Speakers();
    ~Speakers();

    /// Until then the mixer's time stands still.
    void open();

private:
    class Stream;

    void openOutput();
    void pump();
    /// Fills the output's buffer with the next frames, as many as fit. Gives the bytes filled.
    std::size_t feed(char* buffer, std::size_t room);
    void passSilently();

    /// Outlives the output, which reads it.
    std::unique_ptr<Stream> _stream;
    std::unique_ptr<QAudioSink> _sink;
    bool _isPlaying = false;
    QTimer _pumpTimer;
    QTimer _retryTimer;
    std::vector<StereoFrame> _frames;
    Milliseconds _mixedUntil = 0;
    Milliseconds _lastFed = 0;
};

} // namespace lunko::host
