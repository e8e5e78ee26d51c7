#pragma once

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/Error.h"

namespace lunko {

/// Runs a step that a bad document or a full disk can fail, so that the failure can be reported and the download never
/// just stops. The reason goes to the log. The step raises no event: a handler's error is not the download's.
[[nodiscard]] bool tryStep(const ILogger& logger, auto step)
{
    try {
        step();
        return true;
    } catch (const Error& error) {
        logger.warning("{0}", error.what());
        return false;
    }
}

} // namespace lunko
