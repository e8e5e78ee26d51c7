#pragma once

#include "host/headless/HeadlessHost.h"
#include "runtime/inject/Injector.h"
#include "tools/common/TemporaryFolder.h"

namespace lunko::tools {

/// The whole composition on a headless device, in English, with its renderer running, for a figure that measures a
/// game's view.
class GameScreen {
public:
    GameScreen();

    /// Steps the host and the world clock, and flattens a frame, that many times.
    void playFrames(int count);
    /// What a frame takes at best, in processor time.
    Milliseconds frameTime();

private:
    TemporaryFolder _storage;
    host::HeadlessHost _host;

public:
    /// Made after the device, and gone before it.
    Injector injector;
};

} // namespace lunko::tools
