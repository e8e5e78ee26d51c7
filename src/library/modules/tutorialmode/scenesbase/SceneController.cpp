/*
 * Joins a scene's view to its host: the view's completion becomes the controller's own, and the
 * host is made from the stored alias once the assets arrive.
 */
#include "library/modules/tutorialmode/scenesbase/SceneController.h"

#include "library/util/Ensure.h"

namespace lunko {

SceneController::SceneController(const Ref<ISceneView>& sceneView, const IBoardSet& boardSet)
    : ViewController(sceneView), _sceneView(sceneView), _hostAlias(boardSet.mainTutorialHostFigure())
{
    _sceneView->sceneCompleteEvent().setOneTime({this, &SceneController::invokeCompleteEvent});
}

void SceneController::setAssets(const Ref<IMainTutorialAssets>& assets)
{
    _sceneView->setAssets(assets);
    _mainFigure = make<MainFigure>(_hostAlias, *assets);
}

const Ref<MainFigure>& SceneController::mainFigure() const
{
    Ensure::isNotNull(_mainFigure);
    return _mainFigure;
}

void SceneController::onDestroy()
{
    // Resetting as well makes `mainFigure()` throw from here on, instead of handing out a
    // destroyed figure.
    destroyAndReset(_mainFigure);
    ViewController::onDestroy();
}

} // namespace lunko
