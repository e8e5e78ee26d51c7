#pragma once

#include "runtime/extensions/Extension.h"

namespace lunko {

/// The device's social-network extension. Its answers come later, as signals.
class FacebookExtension final : public virtual Object {
public:
    struct Profile {
        std::string id;
        std::string name;
        std::string gender;
        std::string locationName;
    };

    /// The one instance of this run, created by the first call; none on a device that lacks the extension.
    static Ref<FacebookExtension> instance();
    static bool isSupported() { return instance() != nullptr; }

    explicit FacebookExtension(Ref<ExtensionContext> context);

    void init(const std::string& appId, const std::string& urlSuffix);
    void login();
    bool isLoggedIn() const;
    bool isPermissionGranted(const std::string& permission) const;
    void requestPublishPermission(const std::string& permission);
    void requestOwnProfile();
    std::string accessToken() const;

    Signal<> loggedIn;
    Signal<> loggedOut;
    Signal<> loginCancelled;
    Signal<> loginFailed;
    /// The first profile of the answer. An answer without one is a failed request.
    Signal<const Profile&> requestAnswered;
    Signal<> requestFailed;
    /// The user has answered, perhaps with a no.
    Signal<> publishPermissionsUpdated;
    Signal<> publishPermissionsFailed;

private:
    void onStatus(const std::string& code, const std::string& level);
    void onAnswer(const std::string& answer);

    Ref<ExtensionContext> _context;
};

} // namespace lunko
