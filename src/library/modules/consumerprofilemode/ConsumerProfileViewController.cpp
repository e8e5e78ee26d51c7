#include "library/modules/consumerprofilemode/ConsumerProfileViewController.h"

#include "library/events/RelayEvent.h"

namespace lunko {

ConsumerProfileViewController::ConsumerProfileViewController(const Ref<IConsumerProfileView>& view,
                                                             Ref<IConsumerProfileTracker> tracker)
    : ViewController(view), _view(view), _tracker(std::move(tracker))
{
    _view->viewReadyEvent().set({this, [this] { _view->showConsumerProfile(_tracker->localProfileData()); }});
    _view->confirmClickedEvent().set({this, &ConsumerProfileViewController::onConfirmClicked});
    _tracker->remoteSaveRequestFailedEvent().set({this, [this] { _view->showNotificationMessage(); }});
    relayEvent(_tracker->remoteSaveRequestSucceededEvent(), this, _consumerConfirmedEvent);
    relayEvent(_view->connectionErrorEvent(), this, _consumerConfirmedEvent);
    relayEvent(_view->skipButtonClickedEvent(), this, _skippedEvent);
}

void ConsumerProfileViewController::onConfirmClicked(const ConsumerProfileData& profile)
{
    _tracker->saveProfileDataLocally(profile);
    _tracker->saveProfileDataRemotely();
}

} // namespace lunko
