/*
 * Starts loading its armature when it is constructed and, once the assets are ready, puts the
 * armature and a localized text together over a dimmed background. The ready callback supplies the
 * armature, so showing has to wait for the ready event, while removal copes with an armature that
 * never came.
 */
#include "library/sharedUI/LoadingScreen.h"

#include "library/modules/assets/DestroyableResources.h"
#include "library/sharedUI/DarkOverlay.h"

namespace lunko {
namespace {

constexpr double DIMMING = 0.7;

} // namespace

LoadingScreenAssets::LoadingScreenAssets(Ref<IToyManager> toyManager,
                                         const Ref<ILanguagesDirectories>& languagesDirectories,
                                         Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
    : AssetsBase(std::move(toyManager), languagesDirectories->sharedUIRelativePath(), std::move(localizationService),
                 std::move(files))
{
    addArmatureToLoad("sharedui/LoadingScreen");
}

LoadingScreen::LoadingScreen(Ref<ILoadingScreenAssets> assets, const Ref<LocalizedTextFieldFactory>& textFieldFactory,
                             Ref<CoordinateSystem> coordinateSystem)
    : _assets(addResourceToDestroy(std::move(assets))), _coordinateSystem(std::move(coordinateSystem)),
      _layout(addResourceToDestroy(addChild(make<DestroyableSprite>()))),
      _textContainer(addResourceToDestroy(_layout->addChild(make<DestroyableSprite>()))),
      _textField(addResourceToDestroy(textFieldFactory->create({.fontSize = 40})))
{
    // The text gets a container of its own, which onAssetsReady later hands to the armature's
    // "text" bone as its display.
    _textField->addUI(*_textContainer, 400, 90);
    // Set before the load begins, so that even a load that ends at once is noticed.
    _assets->assetsReadyEvent().set({this, &LoadingScreen::onAssetsReady});
    _assets->beginLoad();
}

void LoadingScreen::onAssetsReady()
{
    // Added before the armature's display, and so drawn beneath it.
    _layout->addChild(make<DarkOverlay>(DIMMING));
    _armature = addResourceToDestroy(_assets->getPooledArmature("loading_screen"));
    _armature->bone("text")->setDisplay(_textContainer);
    _textField->setText(_assets->getLoadingText());
    _layout->addChild(_armature->display());
    // Comes last, because a listener may call addToView at once, and that needs the armature.
    _readyEvent.invoke();
}

void LoadingScreen::addToView(IView& view)
{
    // Fails when onAssetsReady has not run yet, as the armature is null until then.
    Ensure::isNotNull(_armature);
    _armature->play("label");
    view.addChild(_layout);
}

void LoadingScreen::removeFromView(IView& view)
{
    if (_armature)
        _armature->stop();
    view.stopAndRemoveChild(_layout);
}

void LoadingScreen::onDestroy()
{
    _readyEvent.remove();
    _layout->removeFromParent();
    View::onDestroy();
}

} // namespace lunko
