#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/tutorialmode/scenesbase/MainFigure.h"
#include "library/modules/tutorialmode/scenesbase/SceneView.h"
#include "library/toy/IToyResponder.h"

namespace lunko {

/// Drives one scene of the tutorial. It is given `setAssets`, `setMainFigureLocation` and `start`, in that order.
class ISceneController : public virtual IToyResponder, public virtual IViewController {
public:
    virtual OneTimeEvent<>& completeEvent() = 0;
    virtual const Ref<ISceneView>& sceneView() const = 0;
    virtual void start(ISoundManager& soundManager) = 0;
    virtual void stopAllActions() = 0;
    virtual void setAssets(const Ref<IMainTutorialAssets>& assets) = 0;
    /// Where the host stands on the board; empty for nowhere.
    virtual void setMainFigureLocation(const std::string& locationAlias) = 0;
};

/// The base of the scenes: it has a host, and ignores the board.
class SceneController : public ViewController, public virtual ISceneController {
public:
    OneTimeEvent<>& completeEvent() override { return _completeEvent; }
    const Ref<ISceneView>& sceneView() const override { return _sceneView; }
    void start(ISoundManager& soundManager) override { _sceneView->startTutorial(soundManager); }
    void stopAllActions() override {}
    void setAssets(const Ref<IMainTutorialAssets>& assets) override;
    void setMainFigureLocation(const std::string& locationAlias) override
    {
        mainFigure()->setOnLocation(locationAlias);
    }

    void onElementAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

protected:
    SceneController(const Ref<ISceneView>& sceneView, const IBoardSet& boardSet);

    /// Throws before `setAssets`.
    const Ref<MainFigure>& mainFigure() const;
    const std::string& hostAlias() const { return _hostAlias; }
    void invokeCompleteEvent() { _completeEvent.invoke(); }
    void onDestroy() override;

private:
    Ref<ISceneView> _sceneView;
    std::string _hostAlias;
    Ref<MainFigure> _mainFigure;
    OneTimeEvent<> _completeEvent;
};

} // namespace lunko
