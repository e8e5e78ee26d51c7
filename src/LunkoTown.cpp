/*
 * Brings the application up in one pass: logging first, then the hook for uncaught errors, the
 * splash picture, and last the root object through a factory.
 */
#include "LunkoTown.h"

#include "edition/LunkoTownRoot.h"
#include "library/settingsandservices/logging/FileTraceLogger.h"
#include "runtime/Runtime.h"
#include "runtime/armature/PackFile.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/System.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<LunkoTown>();

} // namespace

LunkoTown::LunkoTown() : LunkoBase(LOGGER) {}

void LunkoTown::onCreate()
{
    try {
        LogManager::setLogger(make<FileTraceLogger>(LOG_FILE_PATH));
        LOGGER.debug("Startup");
        // Set before the splash and init, so errors that surface there or later in the loop end in
        // the same handler.
        runtime().loop().setUncaughtErrorHook({this, [this](const UncaughtError& error) { onUncaughtError(error); }});
        runtime().system().setKeepAwake(true);
        // A missing drawing makes at throw, which skips init.
        showSplashScreen(runtime().packs().sheet("splash/picture")->drawings.at("picture"));
        init([] { return make<LunkoTownRoot>(); });
    } catch (const std::exception& error) {
        // Thrown on, it would take this object, and so the hook, with it.
        onUncaughtError({.name = "Error", .message = error.what()});
    }
}

} // namespace lunko
