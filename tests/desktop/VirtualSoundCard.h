#pragma once

#include "tools/common/TemporaryFolder.h"
#include "tools/desktop/ChildProcess.h"

namespace lunko::testing {

/// A PulseAudio server of the test's own, whose speaker the test hears and into whose microphone it plays.
class VirtualSoundCard {
public:
    /// Returns once programs can connect.
    VirtualSoundCard();

    /// What makes a program use it.
    const tools::Environment& environment() const { return _environment; }

    /// The last second that the speaker played, in mono at SAMPLE_RATE. Throws once the server or the ear has ended
    /// on its own, whose last second would otherwise be heard for ever.
    std::vector<float> lastSecondHeard();
    /// What the server is playing, each stream with its state, for a test that failed to hear what it expected.
    std::string streams() const;
    /// Sounds a tone into the microphone from now on.
    void singIntoMicrophone(int hertz);
    /// As when the card is pulled out.
    void fail();

private:
    tools::TemporaryFolder _folder;
    tools::Environment _environment;
    tools::ChildProcess _server;
    std::optional<tools::ChildProcess> _ear;
    bool _hasFailed = false;
};

} // namespace lunko::testing
