#include "library/settingsandservices/facebook/FacebookUser.h"

namespace lunko {
namespace {

constexpr std::pair<const char*, std::string FacebookUser::*> FIELDS[] = {
    {"id", &FacebookUser::id},
    {"firstName", &FacebookUser::firstName},
    {"lastName", &FacebookUser::lastName},
    {"username", &FacebookUser::username},
    {"gender", &FacebookUser::gender},
    {"locale", &FacebookUser::locale},
    {"accessToken", &FacebookUser::accessToken},
};

} // namespace

FacebookUser FacebookUser::facebookUserWithObject(PlainObject object)
{
    FacebookUser user;
    for (const auto& [key, field] : FIELDS)
        user.*field = std::move(object[key]);
    return user;
}

FacebookUser::PlainObject FacebookUser::objectify() const
{
    PlainObject object;
    for (const auto& [key, field] : FIELDS)
        object[key] = this->*field;
    return object;
}

} // namespace lunko
