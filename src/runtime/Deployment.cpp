/*
 * Works out where each service lives. A full set of addresses is first derived from one server
 * address, and then each setting that the build fills in replaces the derived one. Both routes
 * strip trailing slashes, which is what keeps the rule that no address ends in "/".
 */
#include "runtime/Deployment.h"

#include "runtime/BuildSettings.h"

namespace lunko {
namespace {

std::string withoutTrailingSlashes(std::string url)
{
    // "host//" becomes "host"; an empty string ends the loop at once.
    while (url.ends_with('/'))
        url.pop_back();
    return url;
}

} // namespace

Deployment Deployment::compiledIn()
{
    Deployment deployment = at(build::SERVER_URL);
    const auto apply = [](std::string& address, const std::string& setting) {
        // An empty setting keeps the address derived from the server address, so a build can move
        // one service alone.
        if (!setting.empty())
            address = withoutTrailingSlashes(setting);
    };
    apply(deployment.contentUrl, build::CONTENT_URL);
    apply(deployment.mailingListUrl, build::MAILING_LIST_URL);
    apply(deployment.logMailUrl, build::LOG_MAIL_URL);
    apply(deployment.webApiUrl, build::WEB_API_URL);
    apply(deployment.videoSiteUrl, build::VIDEO_SITE_URL);
    apply(deployment.childContentUrl, build::CHILD_CONTENT_URL);
    apply(deployment.webSiteUrl, build::WEB_SITE_URL);
    return deployment;
}

Deployment Deployment::at(std::string serverUrl)
{
    const std::string base = withoutTrailingSlashes(std::move(serverUrl));
    return {.contentUrl = base,
            .mailingListUrl = base + "/mailing-list",
            .logMailUrl = base + "/log-mail",
            .webApiUrl = base + "/api",
            .videoSiteUrl = base + "/video-site",
            .childContentUrl = base + "/child-content",
            .webSiteUrl = base + "/site"};
}

} // namespace lunko
