#include "library/modules/consumerprofilemode/ConsumerProfileTracker.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "runtime/BuildSettings.h"
#include "runtime/Runtime.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<ConsumerProfileTracker>();

constexpr const char* ACTION_PATH = "/automated/action.jsp";

HttpRequest profileSaveRequest(Fields fields, const std::string& email)
{
    fields.insert(fields.end(), {{"action", "updateRecipientNoMsg"},
                                 {"errorPage", ACTION_PATH},
                                 {"self", "true"},
                                 {"gid", build::MAILING_LIST_GROUP_ID},
                                 {"pemail", email}});
    return {.url = runtime().device().deployment.mailingListUrl + ACTION_PATH + "?",
            .method = HttpRequest::Method::Post,
            .headers = {{"Content-Type", FORM_CONTENT_TYPE}},
            .body = formEncode(fields)};
}

} // namespace

void ConsumerProfileTracker::saveProfileDataRemotely(bool isBoardOnly)
{
    const std::optional<ConsumerProfileData> profile = localProfileData();
    Ensure::isNotNull(profile, "Consumer profile data must not be null!");
    _isBoardOnly = isBoardOnly;
    HttpRequest request = profileSaveRequest(isBoardOnly ? boardFields() : profileFields(*profile), profile->email);

    LOGGER.debug("Sending POST request...");
    holdSelf();
    runtime().http().send(std::move(request), {.onComplete = {this, &ConsumerProfileTracker::onPostComplete},
                                               .onFailure = {this, &ConsumerProfileTracker::onPostFailed}});
}

Fields ConsumerProfileTracker::boardFields() const
{
    const std::optional<std::string> board = _settings->boardSerialNumber();
    Ensure::isNotNull(board, "Board Serial number must not be null!");
    LOGGER.debug("Preparing URL vars for boardID only, with boardID : {0}", board);
    return {{"namedattr_LunkoBoardID", *board}};
}

Fields ConsumerProfileTracker::profileFields(const ConsumerProfileData& profile) const
{
    LOGGER.debug("Preparing URL vars for full profile");
    // The board is not known yet: a post of its own follows when one connects.
    return {{"namedattr_LunkoBoardID", "1"},
            {"namedattr_LunkoAppVersion", _boardSet->lunkoSetName()},
            {"namedattr_LunkoOptIn", profile.agreeWithPromotions},
            {"namedattr_ChildName", profile.childFirstName},
            {"namedattr_child1_Dob", substitute("1.{0}.{1}", profile.birthMonth, profile.birthYear)},
            {"user_firstname", profile.parentName},
            {"namedattr_Gender_Child", profile.gender}};
}

void ConsumerProfileTracker::onPostComplete()
{
    releaseSelf();
    LOGGER.debug("POST request succeeded");
    if (!_isBoardOnly)
        _settings->setIsConsumerProfilePassed(true);
    _succeededEvent.invoke();
}

void ConsumerProfileTracker::onPostFailed(const HttpFailure& failure)
{
    releaseSelf();
    LOGGER.debug("POST request failed with error {0} {1}", failure.status, failure.text);
    _failedEvent.invoke();
}

} // namespace lunko
