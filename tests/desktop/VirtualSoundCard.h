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
    /// Sounds a tone into the microphone from now on.
    void singIntoMicrophone(int hertz);
    /// The number of the program's connection, while it has one.
    std::optional<int> clientOf(pid_t program) const;
    /// Ends the program's connection, as a server that restarts does.
    void dropClient(pid_t program);
    /// As when the card is pulled out. A frozen card is killed.
    void fail();
    /// Stops the server where it stands, as a machine may keep it from running: it answers nothing until it fails.
    void freeze();

private:
    void tellServer(const std::string& command);

    tools::TemporaryFolder _folder;
    tools::Environment _environment;
    tools::ChildProcess _server;
    std::optional<tools::ChildProcess> _ear;
    bool _hasFailed = false;
    bool _isFrozen = false;
};

} // namespace lunko::testing
