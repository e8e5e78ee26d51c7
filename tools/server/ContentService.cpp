#include "tools/server/FileResponse.h"
#include "tools/server/Server.h"

namespace lunko::tools {

/// The content tree, as any static web server would give it: /4/version.json and so on.
void addContentService(Server& server)
{
    server.route("GET", "/(.*)", [root = server.root()](auto& request, auto& response) {
        respondWithFile(root, request.matches[1], request, response);
    });
}

} // namespace lunko::tools
