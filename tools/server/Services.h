#pragma once

namespace lunko::tools {

class Server;

/// Gives the server the routes of every service. A service is one file with one function, named in Services.cpp. The
/// content tree lies at the root; the others keep to their prefixes: /mailing-list, /log-mail, /api, /video-site,
/// /child-content and /site.
void addServices(Server& server);

} // namespace lunko::tools
