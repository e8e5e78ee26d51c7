#include "host/window/sound/MicrophoneDevice.h"

#include "host/window/sound/AudioFormat.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>
#include <cstring>

namespace lunko::host {

class MicrophoneDevice::Recording : private Owner {
public:
    explicit Recording(Handler<SampleBlock> onSamples)
        : _onSamples(std::move(onSamples)),
          _source(new QAudioSource(QMediaDevices::defaultAudioInput(), audioFormat(QAudioFormat::ChannelConfigMono)))
    {
        if (QIODevice* input = _source->start())
            QObject::connect(input, &QIODevice::readyRead, [this, input] { receive(input->readAll()); });
    }

    /// Qt runs its waiting events when an input is freed, which must not happen inside one of the application's.
    ~Recording()
    {
        _source->stop();
        _source->deleteLater();
    }

private:
    /// The samples are posted because their listener may stop the recording, which Qt does not bear at this point.
    void receive(const QByteArray& bytes)
    {
        _received += bytes;
        std::vector<float> samples(_received.size() / sizeof(float));
        if (samples.empty())
            return;
        const std::size_t bytesTaken = samples.size() * sizeof(float);
        std::memcpy(samples.data(), _received.constData(), bytesTaken);
        _received.remove(0, qsizetype(bytesTaken));
        runtime().loop().post({this, [this, samples = std::move(samples)] { _onSamples(samples); }});
    }

    Handler<SampleBlock> _onSamples;
    QByteArray _received;
    QAudioSource* _source;
};

MicrophoneDevice::MicrophoneDevice() = default;
MicrophoneDevice::~MicrophoneDevice() = default;

bool MicrophoneDevice::isPresent()
{
    return !QMediaDevices::defaultAudioInput().isNull();
}

void MicrophoneDevice::start(Handler<SampleBlock> onSamples)
{
    stop();
    if (isPresent())
        _recording = std::make_unique<Recording>(std::move(onSamples));
}

void MicrophoneDevice::stop()
{
    _recording.reset();
}

} // namespace lunko::host
