/*
 * Gives a mode's indicator a controller that passes each call straight to its view and keeps no
 * state of its own. A caller waits for viewAssetsReady(), then adds the indicator to a parent view
 * and starts one of its animations.
 */
#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/modeindicator/ModeIndicatorView.h"

namespace lunko {

class IModeIndicatorViewController : public virtual IViewController {
public:
    virtual void enterIndicator() = 0;
    virtual void indicatorStartIdleState() = 0;
    virtual SingleEvent<>& viewAssetsReady() = 0;
    virtual void addToView(IView& view) = 0;
    virtual void removeFromView(IView& view) = 0;
};

class ModeIndicatorViewController final : public ViewController, public IModeIndicatorViewController {
public:
    explicit ModeIndicatorViewController(const Ref<IModeIndicatorView>& view) : ViewController(view), _view(view) {}

    // Must follow viewAssetsReady(): the view ensures that its animation controller exists.
    void enterIndicator() override { _view->playEnterAnimation(); }
    void indicatorStartIdleState() override { _view->playIdleAnimation(); }
    SingleEvent<>& viewAssetsReady() override { return _view->assetsReadyEvent(); }
    void addToView(IView& view) override { _view->addToView(view); }
    // May come before the assets are ready, when it has no effect.
    void removeFromView(IView& view) override { _view->removeFromView(view); }

private:
    Ref<IModeIndicatorView> _view;
};

} // namespace lunko
