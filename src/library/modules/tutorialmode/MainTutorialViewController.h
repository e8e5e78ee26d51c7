/*
 * Puts the start, location and friends scenes behind a single mode controller, giving each the
 * same assets and sound manager. Scenes wait in a queue and are taken from its front, so one is
 * either coming, current or destroyed. The toy's events go to the current scene alone, and the
 * controller keeps for itself just what has to outlive a scene.
 */
#pragma once

#include "library/ModeViewController.h"
#include "library/events/CountDownEvent.h"
#include "library/modules/tutorialmode/IMainTutorialViewController.h"
#include "library/modules/tutorialmode/MainTutorialContainerView.h"
#include "library/modules/tutorialmode/friendsscene/FriendsSceneController.h"
#include "library/modules/tutorialmode/locationsscene/LocationSceneController.h"
#include "library/modules/tutorialmode/startscene/StartSceneController.h"

#include <deque>

namespace lunko {

/// Plays the three scenes in turn. The tutorial is over when the skip button has left, which it does when it is touched
/// or after the last scene.
class MainTutorialViewController final : public ModeViewController, public IMainTutorialViewController {
public:
    MainTutorialViewController(const Ref<IMainTutorialContainerView>& view, Ref<IStartSceneController> startScene,
                               Ref<ILocationSceneController> locationScene, Ref<IFriendsSceneController> friendsScene,
                               const Ref<ISoundMixer>& soundMixer, const Ref<IBoardSet>& boardSet);

    void start() override;
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onButtonDown() override;
    void onButtonUp() override {}
    OneTimeEvent<>& tutorialCompletedEvent() override { return _tutorialCompletedEvent; }
    std::string analyticsModeName() const override { return "MainTutorial"; }

private:
    void onDestroy() override;
    void beginTutorial();
    void nextScene();
    void stopCurrentScene();
    void endTutorial();
    // False before the first scene begins, after the tutorial has ended, and while the current
    // scene's view still lacks assets. What happens on the board in that time is dropped, not
    // queued.
    bool isSceneListening() const { return _currentScene && _currentScene->sceneView()->isAssetsLoaded(); }

    Ref<IMainTutorialContainerView> _view;
    // Played from front to back; a scene leaves the queue when it becomes _currentScene.
    std::deque<Ref<ISceneController>> _comingScenes;
    Ref<ISceneController> _currentScene;
    Ref<ISoundManager> _soundManager;
    // Two counts are needed, one from start() and one from the loaded assets.
    CountDownEvent _startCountDown{"AssetsReadyCounter", 2, {this, &MainTutorialViewController::beginTutorial}};
    std::string _hostAlias;
    std::string _mainFigureLocationAlias; ///< As far as the scenes have seen; empty for nowhere.
    // Set when the queue has run out, not by a skip; it lets a button press end the tutorial.
    bool _isTutorialComplete = false;
    OneTimeEvent<> _tutorialCompletedEvent;
};

} // namespace lunko
