#pragma once

#include "host/headless/HeadlessHost.h"
#include "runtime/inject/Injector.h"
#include "tools/common/TemporaryFolder.h"

#include <span>

namespace lunko::testing {

/// Feeds bytes to everything that reads what comes from outside, within the application's own composition. A target
/// gives whether the input was accepted; anything worse than a clear refusal is a finding.
class FuzzTargets : public Owner {
public:
    struct Target {
        std::string_view name; ///< Also its folder in seeds/.
        bool (FuzzTargets::*feed)(std::string_view input);
    };

    static std::span<const Target> all();

    FuzzTargets();

    bool run(const Target& target, std::string_view input);

private:
    bool statusLines(std::string_view input);
    bool linkFrames(std::string_view input);
    bool contentList(std::string_view input);
    bool story(std::string_view input);
    bool commands(std::string_view input);
    bool webApiAnswer(std::string_view input);
    bool settingsStore(std::string_view input);

    tools::TemporaryFolder _folder;
    host::HeadlessHost _host;
    Injector _injector;
    int _boardEvents = 0;
};

} // namespace lunko::testing
