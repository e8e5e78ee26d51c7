/*
 * Calls each service's function once on the given server. The server's constructor does this
 * before it counts its routes, so these are the routes that `resetRoutes` keeps.
 */
#include "tools/server/Services.h"

namespace lunko::tools {

// A new service needs a declaration here and a call below.
void addContentService(Server& server);
void addChildContentService(Server& server);
void addLogMailService(Server& server);
void addMailingListService(Server& server);
void addWebSiteService(Server& server);
void addVideoSiteService(Server& server);
void addWebApiService(Server& server);

void addServices(Server& server)
{
    // First, since it takes every path and later routes win.
    addContentService(server);
    // The order from here on is free, because the prefixes do not overlap.
    addChildContentService(server);
    addLogMailService(server);
    addMailingListService(server);
    addWebSiteService(server);
    addVideoSiteService(server);
    addWebApiService(server);
}

} // namespace lunko::tools
