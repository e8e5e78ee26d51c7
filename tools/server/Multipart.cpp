/*
 * Repairs multipart requests in which the library has put a whole part into the content of the one
 * before it, and checks for parts by name. `Server::dispatch` runs the repair before it journals
 * and routes a request, so the journal and the handlers see the same separated parts.
 */
#include "tools/server/Multipart.h"

#include <httplib.h>

#include <algorithm>
#include <regex>

namespace lunko::tools {
namespace {

constexpr std::string_view END_OF_HEADERS = "\r\n\r\n";

// Gives an empty string when nothing matches, so a swallowed part without a file name becomes a
// plain field.
std::string firstGroup(const std::string& text, const char* pattern)
{
    std::smatch match;
    return std::regex_search(text, match, std::regex(pattern, std::regex::icase)) ? match.str(1) : "";
}

} // namespace

void separateBodilessParts(httplib::Request& request)
{
    if (!request.is_multipart_form_data())
        return;
    const std::string boundary = firstGroup(request.get_header_value("Content-Type"), R"(boundary="?([^";]+))");
    const std::string delimiter = "--" + boundary + "\r\n";

    // New parts are collected first, since one added to the map during the loop could be visited
    // by it.
    std::vector<httplib::MultipartFormData> swallowed;
    for (auto& [name, part] : request.files) {
        const std::size_t end = part.content.find(END_OF_HEADERS);
        // A swallowed part shows itself by starting with the delimiter, as in "--B", its headers,
        // a blank line and then its bytes. Both signs are needed, so ordinary content is left
        // alone.
        if (!part.content.starts_with(delimiter) || end == std::string::npos)
            continue;
        const std::string headers = part.content.substr(0, end);
        // The leading "; " matters: without it the pattern would also match the end of
        // `filename="`.
        swallowed.push_back({.name = firstGroup(headers, R"-(; name="([^"]*)")-"),
                             .content = part.content.substr(end + END_OF_HEADERS.size()),
                             .filename = firstGroup(headers, R"-(; filename="([^"]*)")-"),
                             .content_type = firstGroup(headers, "Content-Type: ([^\r]*)")});
        // The outer part stays under its own name, now with the empty body that it was sent with.
        part.content.clear();
    }
    // The map allows equal names, so two parts called "Filedata" both remain.
    for (const httplib::MultipartFormData& part : swallowed)
        request.files.emplace(part.name, part);
}

// Parts without a file name count as well, and so do empty ones.
bool hasParts(const httplib::Request& request, std::initializer_list<const char*> names)
{
    return std::ranges::all_of(names, [&](const char* name) { return request.has_file(name); });
}

} // namespace lunko::tools
