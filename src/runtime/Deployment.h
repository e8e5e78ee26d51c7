#pragma once

#include <string>

namespace lunko {

/// Where the application's services are. No address ends in "/".
struct Deployment {
    std::string contentUrl;
    std::string mailingListUrl;
    std::string logMailUrl;
    std::string webApiUrl;
    std::string videoSiteUrl;
    std::string childContentUrl;
    std::string webSiteUrl;

    /// The addresses that the build was configured with.
    static Deployment compiledIn();
    /// Every service at its own path under one address, as lunko-server has them.
    static Deployment at(std::string serverUrl);
};

} // namespace lunko
