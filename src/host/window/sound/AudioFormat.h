#pragma once

#include "runtime/sound/SampleSource.h"

#include <QAudioFormat>

namespace lunko::host {

/// The runtime's samples, as Qt describes them.
inline QAudioFormat audioFormat(QAudioFormat::ChannelConfig channels)
{
    QAudioFormat format;
    format.setSampleRate(SAMPLE_RATE);
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelConfig(channels);
    return format;
}

} // namespace lunko::host
