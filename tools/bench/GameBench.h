#pragma once

#include "host/headless/HeadlessHost.h"
#include "runtime/inject/Injector.h"
#include "tools/common/TemporaryFolder.h"

namespace lunko::tools {

/// LunkoTown composed on a headless host of its own, in English, so that a figure can put a game's view on the stage
/// without the rest of the application.
class GameBench {
public:
    /// Frames enough for an asset set to load, or a level to be laid out.
    static constexpr int FRAMES_TO_LOAD = 30;

    GameBench();

    Injector& injector() { return _injector; }

    /// Steps the host, advances the armatures and flattens the display list, that many times.
    void playFrames(int count);
    /// The processor time of a frame, at best over many rounds.
    Milliseconds frameTime();

private:
    TemporaryFolder _storage;
    host::HeadlessHost _host;
    Injector _injector;
};

} // namespace lunko::tools
