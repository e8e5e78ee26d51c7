/*
 * Builds a scene from three stacked layers: the establishing shot, the location close-up and the
 * figures. Switching between shot and close-up only changes which layers are visible, so their
 * contents stay until they are cleared or removed. Narrations go through one sound player made in
 * `startTutorial`, and assets must be set before anything is loaded or looked up.
 */
#include "library/modules/tutorialmode/scenesbase/SceneView.h"

#include "library/modules/assets/DestroyableResources.h"
#include "library/modules/tutorialmode/scenesbase/InformationBubble.h"
#include "library/modules/tutorialmode/scenesbase/TutorialFigure.h"
#include "library/util/Ensure.h"

namespace lunko {

// Each `addLayer` puts its sprite above the one before. Fields are initialised in the order of
// their declaration, so reordering them in the class would change what covers what.
SceneView::SceneView(Ref<IBoardSet> boardSet)
    : _boardSet(std::move(boardSet)), _establishShotPlaceHolder(addLayer()), _locationPlaceHolder(addLayer()),
      _figurePlaceHolder(addLayer())
{}

Ref<Sprite> SceneView::addLayer()
{
    return addChild(addResourceToDestroy(make<DestroyableSprite>()));
}

void SceneView::stopAllActions()
{
    // The player is null until `startTutorial`, and a scene may be stopped before that.
    if (_narrationSoundPlayer)
        _narrationSoundPlayer->stop();
}

void SceneView::addFigure(const ITutorialFigure& figure)
{
    // The establishing shot hides this layer, so a host who comes in over it would otherwise stay
    // unseen.
    _figurePlaceHolder->setVisible(true);
    _figurePlaceHolder->addChild(figure.display());
}

void SceneView::removeFigure(ITutorialFigure& figure)
{
    figure.stopAllAnimations();
    _figurePlaceHolder->removeChild(figure.display());
}

void SceneView::setLocationBackground(const std::string& locationAlias)
{
    clearCurrentLocationBackground();
    // `at` throws for an alias that `setLocationArmatures` did not store, and by then the old
    // background is already gone.
    _locationPlaceHolder->addChild(_locationArmatures.at(locationAlias)->display());
}

void SceneView::setEstablishingShotVisible(bool isVisible)
{
    _establishShotPlaceHolder->setVisible(isVisible);
    _locationPlaceHolder->setVisible(!isVisible);
    _figurePlaceHolder->setVisible(!isVisible);
}

void SceneView::setLocationArmatures()
{
    // An alias such as `farm` asks for the armature `Crop_farm`.
    for (const std::string& alias : _boardSet->locationsAliases())
        _locationArmatures[alias] = assets().getLocationCustomArmature(substitute(LOCATION_ARMATURE_TEMPLATE, alias));
}

void SceneView::addFigureToEstablishingShot(ITutorialFigure& figure)
{
    _establishShotPlaceHolder->addChild(figure.display());
    figure.showFigure();
}

void SceneView::addTutorialHostFigureInfoBubble(const InformationBubble& bubble)
{
    _figurePlaceHolder->addChild(bubble.display());
}

void SceneView::removeTutorialHostFigureInfoBubble(const InformationBubble& bubble)
{
    _figurePlaceHolder->removeChild(bubble.display());
}

IMainTutorialAssets& SceneView::assets() const
{
    Ensure::isNotNull(_assets);
    return *_assets;
}

const Ref<ISoundPlayer>& SceneView::narrationSoundPlayer() const
{
    Ensure::isNotNull(_narrationSoundPlayer);
    return _narrationSoundPlayer;
}

void SceneView::narrate(Ref<Sound> narration, Handler<> onComplete)
{
    narrationSoundPlayer()->playSoundThen(std::move(narration), std::move(onComplete));
}

void SceneView::loadSubset(void (IMainTutorialAssets::*load)())
{
    // The handler is set before the load begins, so that a load which finishes at once is still
    // noticed.
    assets().customAssetsReadyEvent().set({this, &SceneView::customAssetsLoaded});
    (assets().*load)();
}

void SceneView::customAssetsLoaded()
{
    // The flag is set before the event, so that a listener who asks `isAssetsLoaded()` gets true.
    _isAssetsLoaded = true;
    _customAssetsReadyEvent.invoke();
}

} // namespace lunko
