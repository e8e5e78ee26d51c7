/*
 * Registers two POST routes that check whether a request is complete and answer with a small JSON
 * verdict. Neither keeps anything itself, since `Server::dispatch` has journalled the request
 * before a handler runs.
 */
#include "tools/server/Multipart.h"
#include "tools/server/Server.h"

namespace lunko::tools {
namespace {

// Status and body carry the same verdict, so a caller may read either one.
void answer(httplib::Response& response, bool isComplete)
{
    response.status = isComplete ? 200 : 400;
    response.set_content(isComplete ? R"({"ok": true})" : R"({"ok": false})", "application/json");
}

} // namespace

/// Takes social-network tokens and created stories. It posts nothing: the journal has them.
void addChildContentService(Server& server)
{
    // `has_param` covers the query as well as a URL-encoded body, and an empty value still counts
    // as present.
    server.route("POST", "/child-content/api/users/", [](httplib::Request& request, httplib::Response& response) {
        answer(response,
               request.has_param("shortTermToken") && request.has_param("fbId") && request.has_param("fbName"));
    });
    // Exactly two "Filedata" parts are needed: one or three give 400. A part that was swallowed by
    // a bodiless one counts too, because the dispatcher has separated them by now.
    server.route("POST", "/child-content/api/upload", [](httplib::Request& request, httplib::Response& response) {
        answer(response,
               hasParts(request, {"fbId", "caption", "lunkoSetName"}) && request.files.count("Filedata") == 2);
    });
}

} // namespace lunko::tools
