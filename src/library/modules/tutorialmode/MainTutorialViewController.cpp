/*
 * Drives the tutorial from one scene to the next and passes the toy's events on to the scene being
 * played. Playing begins when both start() and the view's assets have counted down; from then on
 * each scene's complete event calls nextScene(). The host's last seen location is kept here,
 * because a scene is destroyed before the next is set up and could not hand it over itself. A skip
 * and a finished last scene both lead through the skip button's exit to endTutorial().
 */
#include "library/modules/tutorialmode/MainTutorialViewController.h"

#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"

namespace lunko {

MainTutorialViewController::MainTutorialViewController(const Ref<IMainTutorialContainerView>& view,
                                                       Ref<IStartSceneController> startScene,
                                                       Ref<ILocationSceneController> locationScene,
                                                       Ref<IFriendsSceneController> friendsScene,
                                                       const Ref<ISoundMixer>& soundMixer,
                                                       const Ref<IBoardSet>& boardSet)
    : ModeViewController(view, boardSet),
      _view(view), _comingScenes{std::move(startScene), std::move(locationScene), std::move(friendsScene)},
      _soundManager(soundMixer->newSoundManager()), _hostAlias(boardSet->mainTutorialHostFigure())
{
    _view->assetsReadyEvent().set({this, [this] { _startCountDown.countDown(); }});
    _view->skipTutorialButtonUpEvent().set({this, [this] { _view->exitTutorialSkipButton(); }});
    _view->exitAnimationCompleteEvent().set({this, &MainTutorialViewController::endTutorial});
}

void MainTutorialViewController::start()
{
    ModeViewController::start();
    // One of the two counts; the other comes from assetsReadyEvent(), and the two may arrive in
    // either order.
    _startCountDown.countDown();
}

void MainTutorialViewController::beginTutorial()
{
    _view->enterTutorialSkipButton();
    nextScene();
}

void MainTutorialViewController::nextScene()
{
    // The last scene stays current while the button leaves, so its view remains on screen until
    // endTutorial().
    if (_comingScenes.empty()) {
        _isTutorialComplete = true;
        return _view->exitTutorialSkipButton();
    }
    // First, so that the host's armature is back in its pool for the next scene.
    destroyAndReset(_currentScene);
    _currentScene = _comingScenes.front();
    _comingScenes.pop_front();

    // The scene needs its assets, the host's location and a listener for its end before start(),
    // which may use them straight away.
    _currentScene->setAssets(_view->assets());
    _view->setCurrentSceneView(_currentScene->sceneView());
    _currentScene->completeEvent().setOneTime({this, &MainTutorialViewController::nextScene});
    _currentScene->setMainFigureLocation(_mainFigureLocationAlias);
    _currentScene->start(*_soundManager);
}

void MainTutorialViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (!isSceneListening())
        return;
    // The scene hears of it first, and only then is the location remembered for the scenes that
    // follow.
    _currentScene->onElementAttached(figure, location);
    if (figure->alias() == _hostAlias)
        _mainFigureLocationAlias = location->alias();
}

void MainTutorialViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (!isSceneListening())
        return;
    _currentScene->onElementDetached(figure, location);
    // A host moved from one place to another may be reported at the new one before it is reported
    // as lifted from the old. The late report names a different location and must not clear the
    // new one.
    if (figure->alias() == _hostAlias && location->alias() == _mainFigureLocationAlias)
        _mainFigureLocationAlias.clear();
}

void MainTutorialViewController::onButtonDown()
{
    // After the last scene a press ends the tutorial without waiting for the skip button to leave.
    if (_isTutorialComplete)
        endTutorial();
}

void MainTutorialViewController::stopCurrentScene()
{
    // Null before the first scene and after an earlier stop, so this can be called again from
    // onDestroy().
    if (_currentScene)
        _currentScene->stopAllActions();
    destroyAndReset(_currentScene);
}

void MainTutorialViewController::endTutorial()
{
    stopCurrentScene();
    _view->removeCurrentTutorialView();
    _tutorialCompletedEvent.invoke();
}

void MainTutorialViewController::onDestroy()
{
    stopCurrentScene();
    // Even a scene that never began has a guide, whose sound manager the mixer holds.
    for (const Ref<ISceneController>& scene : _comingScenes)
        scene->destroy();
    _soundManager->destroy();
    ModeViewController::onDestroy();
}

} // namespace lunko
