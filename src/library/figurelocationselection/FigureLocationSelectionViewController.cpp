/*
 * Connects the board, the guide, the mode indicator and the view of one selection screen. The
 * indicator's ready event starts the view's loading, whose end raises `viewReadyEvent`. `start`
 * has to wait for that, since it uses the sounds the view has loaded. Placements and removals go
 * to the logic, which calls back into the overridable hooks.
 */
#include "library/figurelocationselection/FigureLocationSelectionViewController.h"

#include "runtime/core/Error.h"

namespace lunko {
namespace {

constexpr const char* NOT_IMPLEMENTED = "Implement in derived class";

} // namespace

FigureLocationSelectionViewController::FigureLocationSelectionViewController(
    const Ref<IFigureLocationSelectionView>& view, Ref<SessionService> sessionService,
    Ref<ISessionServiceIntAccessor> sessionServiceAccessor,
    Ref<IPlaceFigureBoardGuideViewController> placeFigureBoardGuideCtrl, Ref<IBoardSet> boardSet,
    Ref<IModeIndicatorViewController> modeIndicatorViewController)
    : ViewController(view), _view(view), _sessionService(std::move(sessionService)),
      _sessionServiceAccessor(std::move(sessionServiceAccessor)), _guide(std::move(placeFigureBoardGuideCtrl)),
      _boardSet(std::move(boardSet)), _indicator(std::move(modeIndicatorViewController))
{
    _indicator->viewAssetsReady().set({this, &FigureLocationSelectionViewController::onIndicatorReady});
    // Both hooks are virtual and the logic does not call them while it is constructed, so a
    // subclass's overrides are reached although the wiring happens in the base constructor.
    _logic = make<FigureLocationSelectionLogic>(
        *_view, [this] { return handleFigureLocation(); },
        Handler<>{this, &FigureLocationSelectionViewController::onExiting});
}

void FigureLocationSelectionViewController::setSoundPlayer(Ref<ISoundPlayer> soundPlayer)
{
    // Has to happen before the view's assets are ready, because the invitation player takes its
    // own reference at that moment.
    _view->setSoundPlayer(std::move(soundPlayer));
}

void FigureLocationSelectionViewController::setFigureOptionsSoundPlayer(Ref<ISoundPlayer> soundPlayer)
{
    _view->setFigureOptionsSoundPlayer(std::move(soundPlayer));
}

void FigureLocationSelectionViewController::onIndicatorReady()
{
    _indicator->addToView(*_view);
    _indicator->indicatorStartIdleState();
    // The forwarding is in place before loading begins, so the ready event cannot slip past it.
    _view->assetsReadyEvent().set({this, [this] { _viewReadyEvent.invoke(); }});
    _view->startLoading();
}

void FigureLocationSelectionViewController::start()
{
    if (_sessionServiceAccessor->getInt(*_sessionService) == 0)
        showGuide();
    else
        _view->startInviteSoundPlayer();
}

void FigureLocationSelectionViewController::showGuide()
{
    presentModalViewController(_guide);
    // Both handlers are set before the guide starts. A guide that ran to its end leads on to the
    // invitations; a stopped one is only dismissed, since a placement stops it and the logic takes
    // over from there.
    _guide->boardGuideFinishedEvent().set({this, [this] {
                                               dismissModalViewController();
                                               _view->startInviteSoundPlayer();
                                           }});
    _guide->boardGuideStoppedEvent().set({this, [this] { dismissModalViewController(); }});
    _guide->configureAvailableFiguresForGuide(_boardSet->figuresAliases());
    _guide->startBoardGuide(_view->soundStartNew());
}

void FigureLocationSelectionViewController::onElementAttached(const Ref<ToyFigure>& figure,
                                                              const Ref<ToyLocation>& location)
{
    // Called on every placement, whether or not the guide is showing, and before the logic, so
    // that the guide is told to stop before any hint starts.
    _guide->stopBoardGuide();
    _logic->onElementAttached(figure, location);
}

void FigureLocationSelectionViewController::onElementDetached(const Ref<ToyFigure>& figure,
                                                              const Ref<ToyLocation>& location)
{
    _logic->onElementDetached(figure, location);
}

bool FigureLocationSelectionViewController::handleFigureLocation()
{
    throw Error(NOT_IMPLEMENTED);
}

void FigureLocationSelectionViewController::onExiting()
{
    throw Error(NOT_IMPLEMENTED);
}

void FigureLocationSelectionViewController::onDestroy()
{
    // From here on the logic ignores placements through its `isDestroyed` check.
    _logic->destroy();
    _guide->destroy();
    _indicator->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
