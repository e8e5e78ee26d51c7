#pragma once

#include "host/common/extensions/StandIn.h"

#include <set>

namespace lunko::host {

/// The one account of the social network's stand-in, and how its user answers.
///
/// A test changes it at any time, through `TestAccount::current()`. A person sets the variable LUNKO_TEST_ACCOUNT to a
/// list such as "login=cancel,permission=refuse,profile=refuse"; what the list leaves out is accepted.
struct TestAccount {
    /// Refuse is a failure at the network; Cancel is the user closing its dialog.
    enum class Answer { Accept, Refuse, Cancel };

    static TestAccount& current();

    TestAccount();

    Answer login;
    Answer permission;
    Answer profile;

    std::string id = "100000000000042";
    std::string name = "Robin Tester";
    std::string gender = "female";
    std::string locationName = "LunkoTown";
    std::string accessToken = "local-test-token";
};

/// The social-network extension, for the test account. It shows no dialog and reaches no network.
class SocialNetworkStandIn final : public StandIn {
public:
    static constexpr const char* IDENTIFIER = "com.orvix.social";

    SocialNetworkStandIn();

private:
    void login();
    void requestPublishPermission(const std::string& permission);
    void requestOwnProfile();

    bool _isInitialised = false;
    bool _isLoggedIn = false;
    std::set<std::string> _permissions;
};

} // namespace lunko::host
