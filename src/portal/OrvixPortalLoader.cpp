/*
 * Keeps the success and failure listeners of a request in two signals, and chooses between them by
 * the status of the response.
 */
#include "portal/OrvixPortalLoader.h"

namespace lunko::portal {

void OrvixPortalLoader::addResponseListener(Listener onSuccess, Listener onFailure)
{
    _succeeded.add(std::move(onSuccess));
    _failed.add(std::move(onFailure));
}

void OrvixPortalLoader::removeResponseListener(const Owner* owner)
{
    _succeeded.remove(owner);
    _failed.remove(owner);
}

void OrvixPortalLoader::dispatchResponseEvent(std::shared_ptr<const Response> response)
{
    // The status is tested before the pointer is moved into the event.
    if (response->isOk())
        _succeeded({OrvixPortalLoaderEvent::SUCCEEDED, std::move(response)});
    else
        _failed({OrvixPortalLoaderEvent::FAILED, std::move(response)});
}

} // namespace lunko::portal
