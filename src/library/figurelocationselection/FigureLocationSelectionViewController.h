#pragma once

#include "library/figurelocationselection/FigureLocationSelectionView.h"
#include "library/modules/boardguides/PlaceFigureBoardGuide.h"
#include "library/modules/modeindicator/ModeIndicatorViewController.h"
#include "library/settingsandservices/SessionService.h"

namespace lunko {

class IFigureLocationSelectionViewController : public virtual IViewController, public virtual IToyResponder {
public:
    /// The mode indicator and then the view have loaded.
    virtual SingleEvent<>& viewReadyEvent() = 0;
    /// Each time that the screen is shown: with the guide while the mode's counter is 0, and else with the invitations.
    virtual void start() = 0;
    /// The owner sets both right after construction.
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    virtual void setFigureOptionsSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
};

/// The base of the screens that ask the child to put a figure where it belongs. A subclass says what a pair means.
class FigureLocationSelectionViewController : public ViewController,
                                              public virtual IFigureLocationSelectionViewController {
public:
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    void start() override;
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override;
    void setFigureOptionsSoundPlayer(Ref<ISoundPlayer> soundPlayer) override;

    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

protected:
    FigureLocationSelectionViewController(const Ref<IFigureLocationSelectionView>& view,
                                          Ref<SessionService> sessionService,
                                          Ref<ISessionServiceIntAccessor> sessionServiceAccessor,
                                          Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl,
                                          Ref<IBoardSet> boardSet,
                                          Ref<IModeIndicatorViewController> modeIndicatorViewController);

    /// The hooks of FigureLocationSelectionLogic. Both throw unless overridden.
    virtual bool handleFigureLocation();
    virtual void onExiting();
    FigureLocationPair currentFigureLocationPair() const { return _logic->currentFigureLocationPair(); }

    void onDestroy() override;

private:
    void onIndicatorReady();
    void showGuide();

    Ref<IFigureLocationSelectionView> _view;
    Ref<SessionService> _sessionService;
    Ref<ISessionServiceIntAccessor> _sessionServiceAccessor;
    Ref<IPlaceFigureBoardGuideViewController> _guide;
    Ref<IBoardSet> _boardSet;
    Ref<IModeIndicatorViewController> _indicator;
    Ref<FigureLocationSelectionLogic> _logic;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
