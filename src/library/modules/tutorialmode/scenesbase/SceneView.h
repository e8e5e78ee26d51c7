#pragma once

#include "library/BoardSet.h"
#include "library/dependencies/views/View.h"
#include "library/events/OneTimeEvent.h"
#include "library/media/SoundManager.h"
#include "library/modules/tutorialmode/IMainTutorialAssets.h"

#include <map>

namespace lunko {

class ITutorialFigure;
class InformationBubble;

/// One scene of the tutorial. It shows either figures in the town, which lies beneath it (the establishing shot), or
/// the close-up of one location with figures before it.
class ISceneView : public virtual IView {
public:
    /// Makes the one player of all the scene's narrations, so that each stops the one before.
    virtual void startTutorial(ISoundManager& soundManager) = 0;
    virtual OneTimeEvent<>& sceneCompleteEvent() = 0;
    /// Beneath everything that the container shows.
    virtual void addToView(IView& container) = 0;
    virtual void removeFromView(IView& container) = 0;
    virtual void stopAllActions() = 0;
    virtual void setAssets(Ref<IMainTutorialAssets> assets) = 0;

    /// Shows the figure layer even over the establishing shot, for a host who comes in from the side.
    virtual void addFigure(const ITutorialFigure& figure) = 0;
    /// Stops the figure, whichever layer holds it.
    virtual void removeFigure(ITutorialFigure& figure) = 0;
    /// Needs `setLocationArmatures`.
    virtual void setLocationBackground(const std::string& locationAlias) = 0;
    virtual void clearCurrentLocationBackground() = 0;
    virtual void showEstablishingShotPlaceHolder() = 0;
    virtual void hideEstablishingShotPlaceHolder() = 0;
    /// Needs the assets of the locations.
    virtual void setLocationArmatures() = 0;
    virtual void addFigureToEstablishingShot(ITutorialFigure& figure) = 0;
    virtual void clearEstablishingShot() = 0;
    virtual void addTutorialHostFigureInfoBubble(const InformationBubble& bubble) = 0;
    virtual void removeTutorialHostFigureInfoBubble(const InformationBubble& bubble) = 0;

    /// Throws before `setAssets`.
    virtual IMainTutorialAssets& assets() const = 0;
    /// Loads what the scene needs beyond the main set.
    virtual void loadCustomAssets() = 0;
    virtual SingleEvent<>& customAssetsReadyEvent() = 0;
    /// The scene hears of the board only while this holds.
    virtual bool isAssetsLoaded() const = 0;
};

class SceneView : public View, public virtual ISceneView {
public:
    static constexpr const char* LOCATION_ARMATURE_TEMPLATE = "Crop_{0}";

    void startTutorial(ISoundManager& soundManager) override { _narrationSoundPlayer = soundManager.newSoundPlayer(); }
    OneTimeEvent<>& sceneCompleteEvent() override { return _sceneCompleteEvent; }
    void addToView(IView& container) override { container.addChildAt(refTo(this), 0); }
    void removeFromView(IView& container) override { container.removeChild(refTo(this)); }
    void stopAllActions() override;
    void setAssets(Ref<IMainTutorialAssets> assets) override { _assets = std::move(assets); }

    void addFigure(const ITutorialFigure& figure) override;
    void removeFigure(ITutorialFigure& figure) override;
    void setLocationBackground(const std::string& locationAlias) override;
    void clearCurrentLocationBackground() override { _locationPlaceHolder->removeChildren(); }
    void showEstablishingShotPlaceHolder() override { setEstablishingShotVisible(true); }
    void hideEstablishingShotPlaceHolder() override { setEstablishingShotVisible(false); }
    void setLocationArmatures() override;
    void addFigureToEstablishingShot(ITutorialFigure& figure) override;
    void clearEstablishingShot() override { _establishShotPlaceHolder->removeChildren(); }
    void addTutorialHostFigureInfoBubble(const InformationBubble& bubble) override;
    void removeTutorialHostFigureInfoBubble(const InformationBubble& bubble) override;

    IMainTutorialAssets& assets() const override;
    void loadCustomAssets() override { customAssetsLoaded(); }
    SingleEvent<>& customAssetsReadyEvent() override { return _customAssetsReadyEvent; }
    bool isAssetsLoaded() const override { return _isAssetsLoaded; }

protected:
    explicit SceneView(Ref<IBoardSet> boardSet);

    /// Throws before `startTutorial`.
    const Ref<ISoundPlayer>& narrationSoundPlayer() const;
    /// The handler is not called for a narration that is stopped or replaced.
    void narrate(Ref<Sound> narration, Handler<> onComplete);
    /// Starts one of the asset set's loads, and takes the scene's assets for loaded when that is done.
    void loadSubset(void (IMainTutorialAssets::*load)());
    void customAssetsLoaded();

private:
    Ref<Sprite> addLayer();
    void setEstablishingShotVisible(bool isVisible);

    Ref<IBoardSet> _boardSet;
    Ref<Sprite> _establishShotPlaceHolder;
    Ref<Sprite> _locationPlaceHolder;
    Ref<Sprite> _figurePlaceHolder;
    std::map<std::string, Ref<PooledArmature>> _locationArmatures;
    Ref<IMainTutorialAssets> _assets;
    Ref<ISoundPlayer> _narrationSoundPlayer;
    bool _isAssetsLoaded = false;
    OneTimeEvent<> _sceneCompleteEvent;
    SingleEvent<> _customAssetsReadyEvent;
};

} // namespace lunko
