#include "tools/server/Server.h"

namespace lunko::tools {

/// The mailing list. It takes an update of a recipient, which the journal then holds, and refuses anything else.
void addMailingListService(Server& server)
{
    server.route("POST", "/mailing-list/automated/action\\.jsp", [](auto& request, auto& response) {
        const bool isUpdate = request.get_param_value("action") == "updateRecipientNoMsg" &&
                              !request.get_param_value("gid").empty() && !request.get_param_value("pemail").empty();
        response.status = isUpdate ? 200 : 400;
        response.set_content(isUpdate ? "Recipient updated\n" : "An update needs action, gid and pemail\n",
                             "text/plain");
    });
}

} // namespace lunko::tools
