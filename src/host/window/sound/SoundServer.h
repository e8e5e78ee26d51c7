#pragma once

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
/// server that is slow, frozen or gone never holds the application up.
class SoundServer {
public:
    /// Waits for the server's first answer, which is the only wait: the connection gives up on a server that has not
    /// answered in half a minute.
    SoundServer();
    ~SoundServer();

    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    /// Whether the server had a default input when the application started.
    bool hadInput() const { return _hadInput; }
    /// Whether streams can be opened now.
    bool isConnected();
    /// Connects afresh once the connection has been lost. Streams of the lost one have failed.
    void reconnectIfLost();

private:
    friend class SoundStream;
    class Lock;

    void connect();
    void disconnect();
    bool findInput();

    pa_threaded_mainloop* _thread;
    pa_context* _context = nullptr;
    bool _hadInput = false;
};

/// A stream of float samples to the server's default output or from its default input. It connects without waiting,
/// and takes and gives nothing until it is ready; once it has failed, it stays failed.
class SoundStream {
public:
    enum class Direction { Out, In };

    /// The server keeps about `buffered` of sound for it.
    SoundStream(SoundServer& server, Direction direction, int channels, std::chrono::microseconds buffered);
    ~SoundStream();

    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    bool hasFailed();
    /// How many bytes an output takes now.
    std::size_t room();
    void write(std::span<const std::byte> bytes);
    /// Adds what an input has recorded since the last read.
    void read(std::vector<std::byte>& bytes);

private:
    SoundServer& _server;
    pa_stream* _stream = nullptr;
};

} // namespace lunko::host
