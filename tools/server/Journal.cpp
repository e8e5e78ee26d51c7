/*
 * Turns each request into a JSON entry and keeps it in memory, with the bytes of its files beside
 * it, and on request in a file too. `record` builds both before it takes the lock, then appends
 * them together, so that one index fits both lists. Server threads write while others read, so the
 * readers get copies made under the same lock.
 */
#include "tools/server/Journal.h"

#include <httplib.h>

namespace lunko::tools {
namespace {

using nlohmann::json;

// Values stay texts. A repeated name keeps its last value: "a=1&a=2" gives {"a": "2"}.
json decodePairs(const std::string& text)
{
    httplib::Params pairs;
    httplib::detail::parse_query_text(text, pairs);
    json object = json::object();
    for (const auto& [name, value] : pairs)
        object[name] = value;
    return object;
}

// Reads the raw target, because the library's `params` also hold the fields of a URL-encoded body.
json queryOf(const httplib::Request& request)
{
    const auto mark = request.target.find('?');
    return decodePairs(mark == std::string::npos ? "" : request.target.substr(mark + 1));
}

json bodyFieldsOf(const httplib::Request& request)
{
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        return decodePairs(request.body);
    // With exceptions off, malformed text gives a discarded value. That is no object, so it ends
    // as an empty one, as does a JSON array.
    json document = json::parse(request.body, nullptr, false);
    return document.is_object() ? document : json::object();
}

json describe(const httplib::Request& request)
{
    json fields = bodyFieldsOf(request);
    json files = json::array();
    // A part with a file name is a file, any other is a field. `record` walks the parts in the
    // same order with the same test, which keeps the contents in step with "files".
    for (const auto& [name, part] : request.files) {
        if (part.filename.empty())
            fields[name] = part.content;
        else
            files.push_back({{"name", part.filename}, {"size", part.content.size()}});
    }
    return {{"method", request.method},
            {"path", request.path},
            {"query", queryOf(request)},
            {"fields", fields},
            {"files", files}};
}

} // namespace

Journal::Journal(const std::filesystem::path& file)
{
    // The stream stays closed, and `record` takes that as the sign to write no line.
    if (file.empty())
        return;
    _file.open(file, std::ios::app);
    if (!_file)
        throw std::runtime_error("cannot write the journal " + file.string());
}

void Journal::record(const httplib::Request& request)
{
    json entry = describe(request);
    std::vector<std::string> contents;
    for (const auto& [name, part] : request.files)
        if (!part.filename.empty())
            contents.push_back(part.content);

    const std::scoped_lock lock(_mutex);
    // Without the replacement handler, `dump` would throw on text that is not valid UTF-8.
    // `std::endl` flushes each line, so the file can be followed while the server runs.
    if (_file.is_open())
        _file << entry.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    _entries.push_back(std::move(entry));
    _fileContents.push_back(std::move(contents));
}

std::vector<json> Journal::entries() const
{
    const std::scoped_lock lock(_mutex);
    return _entries;
}

std::vector<std::vector<std::string>> Journal::fileContents() const
{
    const std::scoped_lock lock(_mutex);
    return _fileContents;
}

// Empties the memory only; lines already in the file stay.
void Journal::clear()
{
    const std::scoped_lock lock(_mutex);
    _entries.clear();
    _fileContents.clear();
}

} // namespace lunko::tools
