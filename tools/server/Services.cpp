#include "tools/server/Services.h"

namespace lunko::tools {

void addContentService(Server& server);

void addServices(Server& server)
{
    // First, since it takes every path and later routes win.
    addContentService(server);
}

} // namespace lunko::tools
