/*
 * Reacts to a connected board only if its serial number differs from the stored one. The new
 * number goes to the settings, then to analytics, then out with the profile; the outcome of that
 * sending is merely logged.
 */
#include "library/settingsandservices/BoardInfoTracker.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<BoardInfoTracker>();

} // namespace

BoardInfoTracker::BoardInfoTracker(Ref<IConsumerProfileTracker> profileTracker, Ref<IAnalyticsService> analytics,
                                   Ref<ISettings> settings)
    : _profileTracker(std::move(profileTracker)), _analytics(std::move(analytics)), _settings(std::move(settings))
{
    _profileTracker->remoteSaveRequestSucceededEvent().set({this, &BoardInfoTracker::onSendSucceeded});
    _profileTracker->remoteSaveRequestFailedEvent().set({this, &BoardInfoTracker::onSendFailed});
}

void BoardInfoTracker::trackBoardInfo(const std::string& serialNumber)
{
    // The settings store the number with its prefix, so "123" must be compared as "BID 123".
    if (boardSerialNumber() == "BID " + serialNumber)
        return;
    _settings->setBoardSerialNumber(serialNumber);
    // Read back after the store, so that analytics gets the prefixed form.
    _analytics->setBoardSerialNumberAsUserId(boardSerialNumber().value());
    // Without a local profile there is nothing to send, and the board is kept locally.
    if (_profileTracker->localProfileData())
        _profileTracker->saveProfileDataRemotely(/*isBoardOnly=*/true);
}

void BoardInfoTracker::onSendSucceeded()
{
    LOGGER.debug("Consumer profile boardID send request succeeded, for boardID: {0}", boardSerialNumber());
}

void BoardInfoTracker::onSendFailed()
{
    LOGGER.debug("Consumer profile boardID send request Failed");
}

} // namespace lunko
