#pragma once

#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

namespace lunko::testing {

/// A PulseAudio server of the test's own, whose speaker the test hears and into whose microphone it plays.
class VirtualSoundCard {
public:
    /// Returns once programs can connect.
    VirtualSoundCard();
    ~VirtualSoundCard();

    /// What makes a program use it.
    const tools::Environment& environment() const { return _environment; }

    /// The last second that the speaker played, in mono at SAMPLE_RATE. Throws once the server or the ear has ended
    /// on its own, whose last second would otherwise be heard for ever.
    std::vector<float> lastSecondHeard();
    /// What the server is playing, each stream with its state, for a test that failed to hear what it expected.
    std::string streams() const;
    /// Sounds a tone into the microphone from now on, in place of the one sung before.
    void singIntoMicrophone(int hertz);
    /// The number of the program's connection, while it has one.
    std::optional<int> clientOf(pid_t program) const;
    /// Ends the program's connection, as a server that restarts does.
    void dropClient(pid_t program);
    /// Ends its stream to the speaker, and leaves the connection.
    void endPlaybackOf(pid_t program);
    /// Whether the program has a stream to the speaker, or from the microphone, ready or not.
    bool isPlayingFor(pid_t program) const;
    bool isRecordingFor(pid_t program) const;
    /// How many streams the server holds for the program, whether or not the program knows of them.
    std::size_t playbackStreamsOf(pid_t program) const;
    std::size_t recordingStreamsOf(pid_t program) const;
    /// As when the card is pulled out. A frozen card is killed.
    void fail();
    /// A new server in place of the one that failed, as when a desktop's sound server is started again. The
    /// microphone sings what it sang before.
    void startAgain();
    /// Stops the server where it stands, as a machine may keep it from running: it answers nothing until it thaws or
    /// fails.
    void freeze();
    void thaw();

private:
    void start();
    void tellServer(const std::string& command);
    /// What `pactl list` says of that kind of object.
    std::string list(const std::string& kind) const;
    /// The numbers of the program's objects of that kind, after their headings in the list.
    std::vector<int> numbersOf(const std::string& kind, const std::string& heading, pid_t program) const;

    tools::TemporaryFolder _folder;
    tools::Environment _environment;
    std::optional<tools::ChildProcess> _server;
    std::optional<tools::ChildProcess> _ear;
    std::optional<int> _sungHertz;
    std::optional<int> _toneModule;
    bool _hasFailed = false;
    bool _isFrozen = false;
};

} // namespace lunko::testing
