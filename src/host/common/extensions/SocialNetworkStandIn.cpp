#include "host/common/extensions/SocialNetworkStandIn.h"

#include "runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

namespace lunko::host {

using Answer = TestAccount::Answer;

namespace {

Answer configuredAnswer(const std::string& question)
{
    const char* variable = std::getenv("LUNKO_TEST_ACCOUNT");
    const std::string_view answers = variable ? variable : "";
    if (answers.find(question + "=refuse") != answers.npos)
        return Answer::Refuse;
    return answers.find(question + "=cancel") != answers.npos ? Answer::Cancel : Answer::Accept;
}

} // namespace

TestAccount& TestAccount::current()
{
    return runtime().perRun<TestAccount>();
}

TestAccount::TestAccount()
    : login(configuredAnswer("login")), permission(configuredAnswer("permission")), profile(configuredAnswer("profile"))
{}

SocialNetworkStandIn::SocialNetworkStandIn()
{
    offer("init", [this](const std::string& appId, const std::string&) { _isInitialised = !appId.empty(); });
    offer("login", [this] { login(); });
    offer("isLoggedIn", [this] { return _isLoggedIn; });
    offer("isPermissionGranted", [this](const std::string& permission) { return _permissions.contains(permission); });
    offer("requestPublishPermission", [this](const std::string& permission) { requestPublishPermission(permission); });
    offer("requestOwnProfile", [this] { requestOwnProfile(); });
    offer("accessToken", [this] { return _isLoggedIn ? TestAccount::current().accessToken : ""; });
}

void SocialNetworkStandIn::login()
{
    const Answer answer = _isInitialised ? TestAccount::current().login : Answer::Refuse;
    _isLoggedIn = answer == Answer::Accept;
    postStatus(_isLoggedIn ? "LOGGED_IN" : answer == Answer::Cancel ? "LOGIN_CANCELLED" : "LOGIN_FAILED");
}

void SocialNetworkStandIn::requestPublishPermission(const std::string& permission)
{
    const Answer answer = _isLoggedIn ? TestAccount::current().permission : Answer::Refuse;
    if (answer == Answer::Accept)
        _permissions.insert(permission);
    postStatus(answer == Answer::Refuse ? "PUBLISH_PERMISSIONS_FAILED" : "PUBLISH_PERMISSIONS_UPDATED");
}

void SocialNetworkStandIn::requestOwnProfile()
{
    const TestAccount& account = TestAccount::current();
    if (!_isLoggedIn || account.profile != Answer::Accept)
        return postStatus("REQUEST_FAILED");

    const nlohmann::json profile{
        {"id", account.id}, {"name", account.name}, {"gender", account.gender}, {"locationName", account.locationName}};
    postStatus("REQUEST_ANSWERED", nlohmann::json::array({profile}).dump());
}

} // namespace lunko::host
