#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/consumerprofilemode/ConsumerProfileView.h"

namespace lunko {

/// The parent's form. A confirmed profile is stored before it is posted, so that a failed post loses nothing.
class IConsumerProfileViewController : public virtual IViewController {
public:
    /// The profile has been posted, or the parent has closed the notice that it could not be.
    virtual SingleEvent<>& consumerConfirmedEvent() = 0;
    /// The form shows itself once it has loaded.
    virtual void start() = 0;
    virtual SingleEvent<>& skippedEvent() = 0;
};

class ConsumerProfileViewController final : public ViewController, public IConsumerProfileViewController {
public:
    ConsumerProfileViewController(const Ref<IConsumerProfileView>& view, Ref<IConsumerProfileTracker> tracker);

    SingleEvent<>& consumerConfirmedEvent() override { return _consumerConfirmedEvent; }
    void start() override { _view->loadAssets(); }
    SingleEvent<>& skippedEvent() override { return _skippedEvent; }

private:
    void onConfirmClicked(const ConsumerProfileData& profile);

    Ref<IConsumerProfileView> _view;
    Ref<IConsumerProfileTracker> _tracker;
    SingleEvent<> _consumerConfirmedEvent;
    SingleEvent<> _skippedEvent;
};

} // namespace lunko
