#include "tools/server/Multipart.h"
#include "tools/server/Server.h"

namespace lunko::tools {
namespace {

/// The start of the Basic credentials of the user "api", whatever its key.
constexpr std::string_view API_USER = "Basic YXBpO";

} // namespace

/// The mail web API. It delivers nothing: the journal has the mail.
void addLogMailService(Server& server)
{
    server.route("POST", "/log-mail/v2/[^/]+/messages", [](httplib::Request& request, httplib::Response& response) {
        if (!request.get_header_value("Authorization").starts_with(API_USER))
            response.status = 401;
        else if (!hasParts(request, {"from", "to", "subject", "text"}))
            response.status = 400;
        else
            response.set_content(R"({"message": "Queued"})", "application/json");
    });
}

} // namespace lunko::tools
