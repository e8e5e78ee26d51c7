/*
 * A thin layer over the gate's view: it starts a showing and hands out the view's own events,
 * adding no state or checks.
 */
#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/createmode/facebook/parentalgate/ParentalGateView.h"

namespace lunko {

/// Lets only a grown-up go on. A wrong answer is not reported: the gate asks again.
class IParentalGateViewController : public virtual IViewController {
public:
    virtual void enterController() = 0;
    // A handler set on either event is set directly on the view, so it replaces or joins nothing
    // in the controller itself.
    virtual SingleEvent<>& parentalGatePassedEvent() = 0;
    virtual SingleEvent<>& parentalGateCloseButtonEvent() = 0;
};

class ParentalGateViewController final : public ViewController, public IParentalGateViewController {
public:
    explicit ParentalGateViewController(const Ref<IParentalGateView>& view) : ViewController(view), _view(view) {}

    void enterController() override { _view->showParentalGate(); }
    SingleEvent<>& parentalGatePassedEvent() override { return _view->parentalGatePassedEvent(); }
    SingleEvent<>& parentalGateCloseButtonEvent() override { return _view->parentalGateCloseButtonEvent(); }

private:
    // The base receives the same view as well; this reference keeps the type that has the gate's
    // methods.
    Ref<IParentalGateView> _view;
};

} // namespace lunko
