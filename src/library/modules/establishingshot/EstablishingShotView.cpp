/*
 * Loads the town, plays its entrance once and then idles unless it has been stopped. Requests to
 * play or stop that come before the entrance has ended just set a flag, which is read at that end;
 * later ones act on the animation directly.
 */
#include "library/modules/establishingshot/EstablishingShotView.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<EstablishingShotView>();

} // namespace

EstablishingShotView::EstablishingShotView(Ref<IEstablishingShotAssets> assets)
    : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->assetsReadyEvent().set({this, &EstablishingShotView::onAssetsReady});
    _assets->beginLoad();
}

void EstablishingShotView::onAssetsReady()
{
    const Ref<PooledArmature> town = addResourceToDestroy(_assets->getPooledArmature("establishing_shot"));
    addChild(town->display());
    _animations = addResourceToDestroy(make<AnimationController>(town, _soundPlayer));
    _animations->setSoundForAnimation(_assets->getEnterSound(), "enter");
    _animations->play("enter", {this, &EstablishingShotView::onOpeningShotComplete});
}

void EstablishingShotView::onOpeningShotComplete()
{
    // The event goes out before _hasOpened is set, so a listener that plays or stops the town from
    // here changes only the flag, which the check below obeys. A listener may also destroy the
    // view, hence the second condition.
    _establishShotCompleteEvent.invoke();
    _hasOpened = true;
    if (!_isStopped && !isDestroyed())
        _animations->play("idle");
}

void EstablishingShotView::playEstablishingAnimation()
{
    LOGGER.debug("Starting establishing shot animations");
    _isStopped = false;
    if (_hasOpened)
        _animations->play("idle");
}

void EstablishingShotView::stopEstablishingAnimation()
{
    LOGGER.debug("Stopping establishing shot animations");
    _isStopped = true;
    // Until the assets are ready there is no animation controller to call.
    if (_hasOpened)
        _animations->stop();
}

} // namespace lunko
