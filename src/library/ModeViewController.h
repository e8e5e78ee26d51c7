#pragma once

#include "library/BoardSet.h"
#include "library/dependencies/controllers/IModeViewController.h"

#include <string>
#include <vector>

namespace lunko {

/// The figures that a mode accepts besides those of the board set.
class IModeSupportedVisitingFigures : public virtual Object {
public:
    virtual std::vector<std::string> visitingFiguresAliases() const = 0;
};

/// The base of every mode. As it stands, a mode has entered as soon as it starts, is overlapped by the next one, and
/// ignores the board; it only has to give its name.
class ModeViewController : public ViewController, public virtual IModeViewController {
public:
    ModeViewController(Ref<IView> view, const Ref<IBoardSet>& boardSet,
                       const Ref<IModeSupportedVisitingFigures>& supportedVisitingFigures = nullptr);

    void onToolbarShowed() override {}
    void onToolbarHid() override {}

    OneTimeEvent<>& enterFinishedEvent() override { return _enterFinishedEvent; }
    OneTimeEvent<>& readyEvent() override { return _readyEvent; }
    OneTimeEvent<>& exitFinishedEvent() override { return _exitFinishedEvent; }

    int transitionType() const override { return 0; }
    void exit() override {}
    void start() override { invokeEnterFinishedEvent(); }

    bool isDetachAttachEventEnabled() const override { return false; }
    /// Throws, unless overridden.
    std::string analyticsModeName() const override;
    bool isFigureSupported(std::string_view alias) const override;
    SingleEvent<bool>& establishingShotStateEvent() override { return _establishingShotStateEvent; }

    void onElementAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void onElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}

protected:
    void invokeEnterFinishedEvent() { _enterFinishedEvent.invoke(); }
    void invokeToPlayEstablishingShotAnimation() { _establishingShotStateEvent.invoke(true); }
    void invokeToStopEstablishingShotAnimation() { _establishingShotStateEvent.invoke(false); }

private:
    SingleEvent<bool> _establishingShotStateEvent;
    OneTimeEvent<> _readyEvent;
    OneTimeEvent<> _enterFinishedEvent;
    OneTimeEvent<> _exitFinishedEvent;
    std::vector<std::string> _supportedFiguresAliases;
};

} // namespace lunko
