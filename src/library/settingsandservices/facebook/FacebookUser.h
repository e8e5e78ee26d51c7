#pragma once

#include <map>
#include <string>

namespace lunko {

/// The user who is logged in at the social network. The token is a secret: never log or store it.
struct FacebookUser {
    using PlainObject = std::map<std::string, std::string>;

    /// A key that the object lacks gives an empty text.
    static FacebookUser facebookUserWithObject(PlainObject object);
    PlainObject objectify() const;

    bool operator==(const FacebookUser&) const = default;

    std::string id;
    std::string firstName;
    std::string lastName;
    std::string username;
    std::string gender;
    std::string locale;
    std::string accessToken;
};

} // namespace lunko
