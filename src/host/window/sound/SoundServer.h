#pragma once

#include <QTimer>
#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace lunko::host {

/// The connection to the desktop's sound server. Its messages come and go on a thread of the connection's own; the
/// application only looks at where they have got to, under a lock that the thread holds for moments at a time. A
/// server that is slow, frozen or gone never holds the application up, and none is ever started for it.
class SoundServer {
public:
    /// Connects without waiting: the connection gives up on a server that has not answered in half a minute.
    SoundServer();
    ~SoundServer();

    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

private:
    friend class SoundStream;
    class Lock;

    /// Connects afresh once the connection has been lost. Streams of the lost one have failed.
    void reconnectIfLost();
    /// Connects afresh, under the lock, if the server may still make a stream that was given up.
    void letGoOfGivenUpStreams();
    void connect();
    void disconnect();
    /// Whether streams can be opened now, under the lock.
    bool isReady() const;
    /// Under the lock: ends a stream that is no longer wanted, at once or as soon as the server has made it.
    void letGo(pa_stream* stream);
    /// On the connection's thread, as a stream changes its state.
    void onStreamState(pa_stream* stream);

    pa_threaded_mainloop* _thread;
    pa_context* _context = nullptr;
    /// Those that the server is still making, which it can only be asked to end once it has made them.
    std::vector<pa_stream*> _lettingGo;
    /// An open that the server left unanswered for longer than the connection waits has failed, but the server still
    /// makes the stream once it answers, and only the end of the connection ends a stream of which its program knows
    /// nothing.
    bool _holdsGivenUpStreams = false;
};

/// A stream of float samples to the server's default output or from its default input, which takes and gives nothing
/// until it is ready. It opens without waiting as soon as the server is connected, and again after it has failed: at
/// once, and after that once every few seconds at most, as often as it renews a lost connection.
class SoundStream {
public:
    enum class Direction { Out, In };

    /// The server keeps about `buffered` of sound for it.
    SoundStream(SoundServer& server, Direction direction, int channels, std::chrono::microseconds buffered);
    ~SoundStream();

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    /// Opens it, in place of one that has failed, as soon as it may: in the same turn in which the connection is
    /// ready. Call it at every turn. True when it opened one.
    bool reopen();
    /// Whether one has been opened and has not failed, though it may not be ready yet.
    bool isOpen();
    /// How many bytes an output takes now.
    std::size_t room();
    void write(std::span<const std::byte> bytes);
    /// Adds what an input has recorded since the last read.
    void read(std::vector<std::byte>& bytes);

private:
    void open();
    void close();

    SoundServer& _server;
    Direction _direction;
    int _channels;
    std::chrono::microseconds _buffered;
    pa_stream* _stream = nullptr;
    bool _mayOpen = true;
    QTimer _retryTimer;
};

} // namespace lunko::host
