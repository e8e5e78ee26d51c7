/*
 * Keeps a PulseAudio connection on a threaded main loop and runs sample streams over it that their
 * owners poll. `SoundStream::reopen` drives a stream: it closes a failed one, has the connection
 * renewed if a given-up stream hangs on it, and opens another once the context is ready and the
 * retry timer allows it. A closed stream goes to `letGo`, where one still being created waits in
 * `_lettingGo` until `onStreamState` sees it change. Callbacks from the loop's thread already run
 * under the lock.
 */
#include "host/window/sound/SoundServer.h"

#include "runtime/sound/SampleSource.h"

#include <pulse/context.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

namespace lunko::host {

namespace {

constexpr std::uint32_t SERVER_CHOOSES = UINT32_MAX;
constexpr int RETRY_INTERVAL = 3000;

std::string applicationName()
{
    return QCoreApplication::applicationName().toStdString();
}

} // namespace

/// Holds the connection's thread off its messages. The thread takes the lock only while it handles them, never while
/// it waits for the server.
class SoundServer::Lock {
public:
    explicit Lock(SoundServer& server) : _thread(server._thread) { pa_threaded_mainloop_lock(_thread); }
    ~Lock() { pa_threaded_mainloop_unlock(_thread); }

    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pa_threaded_mainloop* _thread;
};

SoundServer::SoundServer() : _thread(pa_threaded_mainloop_new())
{
    connect();
    pa_threaded_mainloop_start(_thread);
}

SoundServer::~SoundServer()
{
    {
        // The lock must be released before the stop below, which waits for the thread to end: a
        // thread that still needed the lock would never get there.
        Lock lock(*this);
        disconnect();
    }
    pa_threaded_mainloop_stop(_thread);
    pa_threaded_mainloop_free(_thread);
}

bool SoundServer::isReady() const
{
    return _context && pa_context_get_state(_context) == PA_CONTEXT_READY;
}

void SoundServer::reconnectIfLost()
{
    Lock lock(*this);
    // A context that is still connecting counts as good and is left to finish; a null one, left by
    // a connect that failed outright, counts as lost.
    if (_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(_context)))
        return;
    disconnect();
    connect();
}

/// The streams that the connection still has fail with it, and open again on the new one.
void SoundServer::letGoOfGivenUpStreams()
{
    if (!_holdsGivenUpStreams)
        return;
    disconnect();
    connect();
}

void SoundServer::letGo(pa_stream* stream)
{
    if (pa_stream_get_state(stream) == PA_STREAM_CREATING) {
        _lettingGo.push_back(stream);
        return;
    }
    if (pa_stream_get_state(stream) == PA_STREAM_READY)
        pa_stream_disconnect(stream);
    pa_stream_unref(stream);
}

void SoundServer::onStreamState(pa_stream* stream)
{
    const pa_stream_state_t state = pa_stream_get_state(stream);
    pa_context* context = pa_stream_get_context(stream);
    if (state == PA_STREAM_FAILED && context && PA_CONTEXT_IS_GOOD(pa_context_get_state(context)) &&
        pa_context_errno(context) == PA_ERR_TIMEOUT)
        _holdsGivenUpStreams = true;
    const auto lettingGo = std::ranges::find(_lettingGo, stream);
    if (lettingGo == _lettingGo.end() || state == PA_STREAM_CREATING)
        return;
    // Off the list first: a stream let go when ready changes state again as it ends, and if it
    // were found here then, it would be unreferenced twice.
    _lettingGo.erase(lettingGo);
    letGo(stream);
}

/// Under the lock, or before the thread runs, as is `disconnect`. The server's answer comes as a change of state.
void SoundServer::connect()
{
    _holdsGivenUpStreams = false;
    _context = pa_context_new(pa_threaded_mainloop_get_api(_thread), applicationName().c_str());
    pa_context_set_state_callback(
        _context,
        [](pa_context*, void* thread) { pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(thread), 0); },
        _thread);
    if (pa_context_connect(_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        pa_context_unref(_context);
        _context = nullptr;
    }
}

void SoundServer::disconnect()
{
    if (!_context)
        return;
    // This ends the connection's streams as well, and `onStreamState` runs for them from within
    // the call, which releases those waiting in `_lettingGo`.
    pa_context_disconnect(_context);
    pa_context_unref(_context);
    _context = nullptr;
}

SoundStream::SoundStream(SoundServer& server, Direction direction, int channels, std::chrono::microseconds buffered)
    : _server(server), _direction(direction), _channels(channels), _buffered(buffered)
{
    // A stream that fails may open again at once if a tick has come since the last open. One that
    // opens just after a tick and fails a second later waits about two seconds for the next.
    _retryTimer.callOnTimeout([this] {
        _server.reconnectIfLost();
        _mayOpen = true;
    });
    _retryTimer.start(RETRY_INTERVAL);
}

SoundStream::~SoundStream()
{
    SoundServer::Lock lock(_server);
    close();
}

bool SoundStream::reopen()
{
    SoundServer::Lock lock(_server);
    if (_stream && !PA_STREAM_IS_GOOD(pa_stream_get_state(_stream)))
        close();
    // This may end a stream of this object that was working. `_stream` is still set then, so this
    // turn returns false, and the next one closes it.
    _server.letGoOfGivenUpStreams();
    if (_stream || !_mayOpen || !_server.isReady())
        return false;
    _mayOpen = false;
    open();
    return true;
}

/// Under the lock, as is `close`.
void SoundStream::open()
{
    const pa_sample_spec format{
        .format = PA_SAMPLE_FLOAT32NE, .rate = SAMPLE_RATE, .channels = static_cast<std::uint8_t>(_channels)};
    // For one channel and 20,000 microseconds this is SAMPLE_RATE / 50 samples of four bytes. It
    // sets the target fill of an output, or the size of an input's deliveries.
    const auto bytes = static_cast<std::uint32_t>(pa_usec_to_bytes(_buffered.count(), &format));
    pa_buffer_attr buffer{.maxlength = SERVER_CHOOSES,
                          .tlength = SERVER_CHOOSES,
                          .prebuf = SERVER_CHOOSES,
                          .minreq = SERVER_CHOOSES,
                          .fragsize = SERVER_CHOOSES};
    (_direction == Direction::Out ? buffer.tlength : buffer.fragsize) = bytes;

    _stream = pa_stream_new(_server._context, applicationName().c_str(), &format, nullptr);
    if (!_stream)
        return;
    pa_stream_set_state_callback(
        _stream, [](pa_stream* stream, void* server) { static_cast<SoundServer*>(server)->onStreamState(stream); },
        &_server);
    const int connected =
        _direction == Direction::Out
            ? pa_stream_connect_playback(_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr)
            : pa_stream_connect_record(_stream, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY);
    if (connected < 0)
        close();
}

void SoundStream::close()
{
    if (_stream)
        _server.letGo(std::exchange(_stream, nullptr));
}

bool SoundStream::isOpen()
{
    SoundServer::Lock lock(_server);
    return _stream && PA_STREAM_IS_GOOD(pa_stream_get_state(_stream));
}

std::size_t SoundStream::room()
{
    SoundServer::Lock lock(_server);
    if (!_stream || pa_stream_get_state(_stream) != PA_STREAM_READY)
        return 0;
    const std::size_t room = pa_stream_writable_size(_stream);
    // The library reports failure as the largest size, which would read as endless room.
    return room == std::size_t(-1) ? 0 : room;
}

void SoundStream::write(std::span<const std::byte> bytes)
{
    SoundServer::Lock lock(_server);
    // With no free function given, the library copies the bytes, so they need to last only for
    // this call. What comes before the stream is ready is dropped.
    if (_stream && pa_stream_get_state(_stream) == PA_STREAM_READY)
        pa_stream_write(_stream, bytes.data(), bytes.size(), nullptr, 0, PA_SEEK_RELATIVE);
}

void SoundStream::read(std::vector<std::byte>& bytes)
{
    SoundServer::Lock lock(_server);
    if (!_stream || pa_stream_get_state(_stream) != PA_STREAM_READY)
        return;
    while (pa_stream_readable_size(_stream) > 0) {
        const void* data = nullptr;
        std::size_t size = 0;
        if (pa_stream_peek(_stream, &data, &size) < 0 || size == 0)
            return;
        // A gap in the recording is heard as silence.
        const std::size_t end = bytes.size();
        // Null data with a size is a hole: `resize` fills it with zero bytes, which are 0.0 as
        // floats. The hole must be dropped too, or the next peek would return it again.
        bytes.resize(end + size);
        if (data)
            std::memcpy(bytes.data() + end, data, size);
        pa_stream_drop(_stream);
    }
}

} // namespace lunko::host
