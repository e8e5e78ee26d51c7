#include "library/settingsandservices/facebook/FacebookExtension.h"

#include "runtime/Runtime.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace lunko {
namespace {

constexpr std::string_view EXTENSION_ID = "com.orvix.social";

constexpr std::pair<std::string_view, Signal<> FacebookExtension::*> NOTIFICATIONS[] = {
    {"LOGGED_IN", &FacebookExtension::loggedIn},
    {"LOGGED_OUT", &FacebookExtension::loggedOut},
    {"LOGIN_CANCELLED", &FacebookExtension::loginCancelled},
    {"LOGIN_FAILED", &FacebookExtension::loginFailed},
    {"REQUEST_FAILED", &FacebookExtension::requestFailed},
    {"PUBLISH_PERMISSIONS_UPDATED", &FacebookExtension::publishPermissionsUpdated},
    {"PUBLISH_PERMISSIONS_FAILED", &FacebookExtension::publishPermissionsFailed},
};

struct OneInstance {
    OneInstance()
    {
        if (auto context = runtime().extensions().createContext(EXTENSION_ID))
            extension = make<FacebookExtension>(std::move(context));
    }

    Ref<FacebookExtension> extension;
};

/// The answer is a JSON list of profiles, in which a user may withhold the gender and the location.
std::optional<FacebookExtension::Profile> firstProfileOf(const std::string& answer)
{
    try {
        const nlohmann::json profile = nlohmann::json::parse(answer).at(0);
        return FacebookExtension::Profile{profile.at("id"), profile.at("name"), profile.value("gender", ""),
                                          profile.value("locationName", "")};
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace

Ref<FacebookExtension> FacebookExtension::instance()
{
    return runtime().perRun<OneInstance>().extension;
}

FacebookExtension::FacebookExtension(Ref<ExtensionContext> context) : _context(std::move(context))
{
    _context->status.add({this, &FacebookExtension::onStatus});
}

void FacebookExtension::init(const std::string& appId, const std::string& urlSuffix)
{
    _context->call("init", {appId, urlSuffix});
}

void FacebookExtension::login()
{
    _context->call("login");
}

bool FacebookExtension::isLoggedIn() const
{
    return std::get<bool>(_context->call("isLoggedIn"));
}

bool FacebookExtension::isPermissionGranted(const std::string& permission) const
{
    return std::get<bool>(_context->call("isPermissionGranted", {permission}));
}

void FacebookExtension::requestPublishPermission(const std::string& permission)
{
    _context->call("requestPublishPermission", {permission});
}

void FacebookExtension::requestOwnProfile()
{
    _context->call("requestOwnProfile");
}

std::string FacebookExtension::accessToken() const
{
    return std::get<std::string>(_context->call("accessToken"));
}

void FacebookExtension::onStatus(const std::string& code, const std::string& level)
{
    if (code == "REQUEST_ANSWERED")
        return onAnswer(level);
    for (const auto& [name, signal] : NOTIFICATIONS)
        if (code == name)
            (this->*signal)();
}

void FacebookExtension::onAnswer(const std::string& answer)
{
    if (const auto profile = firstProfileOf(answer))
        requestAnswered(*profile);
    else
        requestFailed();
}

} // namespace lunko
