#pragma once

#include "library/dependencies/controllers/IModeViewController.h"

namespace lunko {

/// Shows one mode at a time, beneath an optional overlay controller that stays its maker's.
///
/// The mode being left decides the transition. One that supports exit leaves first, and the next starts afterwards
/// beneath it; any other is overlapped by the next, which starts at once, and goes when that one has entered. However
/// switches pile up, each replaced mode is destroyed once, and a mode replaced before its turn never starts.
class SwitcherViewController : public ViewController {
public:
    SwitcherViewController(Ref<IView> view, Ref<IModeViewController> rootViewController,
                           const Ref<IViewController>& switchingViewController = nullptr);

    /// Throws while a controller is current.
    void setCurrentViewController(Ref<IModeViewController> controller, int viewIndex = ON_TOP);
    /// The controller is current from here on, even while it waits to start.
    void switchToViewController(Ref<IModeViewController> controller);
    /// Destroys it, and gives the index that its view had, or -1.
    int removeCurrentViewController();

    void pause() override;
    void resume() override;

protected:
    const Ref<IModeViewController>& currentViewController() const { return _current; }
    void onDestroy() override;

private:
    void switchExitFirst(const Ref<IModeViewController>& next);
    void switchOverlapping(const Ref<IModeViewController>& next);
    void onReplacedExited();
    int remove(Ref<IModeViewController>& slot);

    Ref<IModeViewController> _current;
    Ref<IModeViewController> _replaced;
};

} // namespace lunko
