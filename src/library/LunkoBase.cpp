/*
 * Ties the root's creation and the application's comings and goings to the GPU context. The first
 * context creates the root, and each one removes the covering picture and restores the sound.
 * Leaving reverses this: a screenshot covers the stage, then rendering stops and the context is
 * disposed of.
 */
#include "library/LunkoBase.h"

#include "library/debugging/StatsDisplay.h"
#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/logging/ErrorTracker.h"
#include "runtime/Runtime.h"
#include "runtime/core/System.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/sound/Mixer.h"

#include <cstdlib>

namespace lunko {

Bitmap LunkoBase::catchScreenBitmap(double scale)
{
    return runtime().renderer().capture(scale);
}

void LunkoBase::init(RootMaker makeRoot)
{
    _log.debug("Creating the renderer");
    _makeRoot = std::move(makeRoot);
    runtime().deactivated.add({this, &LunkoBase::onDeactivate});
    runtime().activated.add({this, &LunkoBase::onActivate});
    if (SystemConfig::isTargetDebug())
        runtime().stage().overlay().addChild(make<StatsDisplay>());

    // Subscribed before the request, so that the context cannot arrive unheard.
    runtime().renderer().contextCreated.add({this, &LunkoBase::onContextCreated});
    runtime().renderer().requestContext();
}

void LunkoBase::showSplashScreen(const Drawing& picture)
{
    if (_background)
        return;
    const Size screen = runtime().stage().size();
    CoordinateSystem fit;
    fit.setup(screen.width, screen.height);
    showBackground(make<Image>(picture));
    fit.applyTo(*_background);
}

void LunkoBase::showBackground(Ref<Image> picture)
{
    destroyAndReset(_background);
    // Index 0 puts the picture beneath the rest of the overlay, such as the statistics display.
    _background = runtime().stage().overlay().addChildAt(std::move(picture), 0);
}

void LunkoBase::onContextCreated()
{
    // A context is also created after each return from the background, when the root already
    // exists and must be kept.
    if (!_lunkoTownRoot)
        createRoot();
    destroyAndReset(_background);
    runtime().mixer().setVolume(1);
    _log.debug("The GPU context has been created");

    // The application may have left while the context was on its way.
    if (!runtime().isActive())
        onDeactivate();
}

void LunkoBase::createRoot()
{
    _lunkoTownRoot = runtime().stage().displayList().addChild(_makeRoot());
    _log.debug("Starting to render");
    // The root is on the stage before rendering starts, and hears of the start only afterwards.
    runtime().renderer().start();
    _lunkoTownRoot->onRendererStarted();
}

void LunkoBase::onDeactivate()
{
    _log.debug("DEACTIVATING APP");
    Renderer& renderer = runtime().renderer();
    // Without a context there is nothing to capture or release, as when the application leaves
    // before the first one arrives.
    if (!renderer.hasContext())
        return;

    // The capture must come first, while the context still exists.
    showBackground(make<Image>(Drawing::of(std::make_shared<Texture>(catchScreenBitmap()))));
    renderer.stop();
    renderer.disposeContext();
    runtime().mixer().setVolume(0);
    _log.debug("Took a screenshot and stopped the renderer");
}

void LunkoBase::onActivate()
{
    _log.debug("ACTIVATING APP");
    // The picture and the silence last until onContextCreated ends them.
    runtime().renderer().start();
}

void LunkoBase::onUncaughtError(const UncaughtError& error)
{
    // Once there is a root, it takes the error and the program is not ended here.
    if (_lunkoTownRoot)
        return _lunkoTownRoot->trackErrorEvent(error);
    ErrorTracker::logUntrackedError(error);
    runtime().system().exit(EXIT_FAILURE);
}

} // namespace lunko
