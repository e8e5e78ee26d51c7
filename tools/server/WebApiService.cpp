/*
 * Plays a JSON API over records held in memory. Each route binds a path pattern to one `WebApi`
 * operation and calls it through `answer`, which takes the lock, checks the two required
 * parameters and adds the status to the result. Operations find the record's kind in the first
 * group of the path and its id in the second. A `Refusal` thrown anywhere below `answer` becomes
 * an error document. Content is added first, which gives the id that upload, download and
 * statistics then need.
 */
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <fmt/format.h>

#include <charconv>
#include <random>
#include <set>

namespace lunko::tools {
namespace {

namespace fs = std::filesystem;
using httplib::Request;
using nlohmann::json;

/// A video whose id starts with a category's name and "_" belongs to that category.
const json CATEGORIES = {{{"id", 50}, {"name", "doctor"}},
                         {{"id", 51}, {"name", "painter"}},
                         {{"id", 52}, {"name", "fireman"}},
                         {{"id", 53}, {"name", "chef"}}};

// Thrown by the operations and by `idIn`, and caught in `answer`. The code goes into the JSON, not
// into the HTTP status.
struct Refusal {
    int errorCode;
    std::string message;
};

/// None of this API's numbers is negative.
std::size_t numberIn(const std::string& text, std::size_t fallback = 0)
{
    // The fallback stays as it is when the text has no leading digit or the number is too large.
    // "12abc" gives 12, "-3" gives the fallback.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

/// The keys that say something of a record, as texts.
json recordOf(const Request& request)
{
    json record = json::object();
    // `params` holds the query and the form fields alike. Both spellings of the gender key end as
    // "gennder", the one that `matches` compares.
    for (const auto& [key, value] : request.params)
        if (key != "app_key" && key != "udid")
            record[key == "gender" ? "gennder" : key] = value;
    return record;
}

// A key counts only when both sides have it, so a record that says nothing about a language fits
// any language. Values are compared as texts.
bool matches(const json& record, const Request& search)
{
    const json filter = recordOf(search);
    for (const char* key : {"category_id", "title", "gennder", "lang_code", "status"})
        if (filter.contains(key) && record.contains(key) && record[key] != filter[key])
            return false;
    const std::size_t age = numberIn(filter.value("age", ""));
    // An age of 0, or none, turns this filter off. A missing lower bound reads as 0 and a missing
    // upper one as the age itself: with only an age_min of 3, an age of 5 passes as 3 <= 5 <= 5.
    return age == 0 ||
           (numberIn(record.value("age_min", "")) <= age && age <= numberIn(record.value("age_max", ""), age));
}

/// The API's records. It starts with the videos of the content tree, and forgets the rest when the server ends.
class WebApi {
public:
    explicit WebApi(const fs::path& videos)
    {
        std::error_code noFolder;
        // The set sorts the files, since a directory has no fixed order, so the same folder gives
        // the same ids on each run. A missing folder gives no records.
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(videos, noFolder), {}))
            for (const json& category : CATEGORIES)
                if (const std::string name = file.stem(); name.starts_with(category.value("name", "") + '_'))
                    _files[add("video", {{"category_id", category["id"].dump()},
                                         {"title", name},
                                         {"lang_code", "en"},
                                         {"url", "/video-site/watch?v=" + name}})] = file;
    }

    json categories(const Request&) { return {{"page_number", 0}, {"results", CATEGORIES}}; }

    json search(const Request& request)
    {
        std::vector<json> found;
        for (const auto& [id, record] : _records[request.matches[1]])
            if (matches(record, request))
                found.push_back(record);
        // Shuffling comes before paging, so a page is drawn from all matches and not just from its
        // own stretch.
        if (request.get_param_value("algo") == "1")
            std::ranges::shuffle(found, _random);

        const std::size_t page = numberIn(request.get_param_value("page"));
        // At least 1, since it divides below; without a bulk_size it is 100.
        const std::size_t pageSize = std::max<std::size_t>(1, numberIn(request.get_param_value("bulk_size"), 100));
        json results = json::array();
        for (std::size_t i = 0; i < found.size(); ++i)
            if (i / pageSize == page)
                results.push_back(found[i]);
        return {{"page_number", page}, {"results", results}};
    }

    json create(const Request& request) { return {{"id", add(request.matches[1], recordOf(request))}}; }

    json update(const Request& request)
    {
        // Merges, so keys that the request leaves out keep their values. `idIn` refuses an unknown
        // id before the map could create a record for it.
        _records[request.matches[1]][idIn(request)].update(recordOf(request));
        return json::object();
    }

    json remove(const Request& request)
    {
        _records[request.matches[1]].erase(idIn(request));
        return json::object();
    }

    json upload(const Request& request)
    {
        // Kept as the text that was sent, so `download` returns it unchanged. A second upload
        // replaces the first.
        _uploads[idIn(request)] = request.get_param_value("binary");
        return json::object();
    }

    json download(const Request& request)
    {
        const std::size_t id = idIn(request);
        // An upload takes precedence over the file from the content tree. The id alone is enough
        // as a key, because all kinds share one counter.
        if (_uploads.contains(id))
            return {{"binary", _uploads[id]}};
        if (!_files.contains(id))
            throw Refusal{404, "nothing has been uploaded"};
        const std::string text = readFile(_files[id]);
        // Unsigned, because a negative `char` would be written with a minus sign. The bytes 10 and
        // 255 give "0aff".
        const std::vector<unsigned char> bytes(text.begin(), text.end());
        return {{"binary", fmt::format("{:02x}", fmt::join(bytes, ""))}};
    }

    /// Statistics and installations are not kept: the journal has them.
    json acknowledge(const Request& request)
    {
        // The install route has no groups, so its matches hold just the whole path and there is no
        // id to check. For statistics, `idIn` is called for its refusal alone.
        if (request.matches.size() > 1)
            idIn(request);
        return json::object();
    }

    json answer(json (WebApi::*operation)(const Request&), const Request& request)
    {
        // Held for the whole operation, since server threads share the maps, the counter and the
        // random generator. The operations must not lock again: this mutex is not recursive.
        const std::scoped_lock lock(_mutex);
        try {
            if (request.get_param_value("app_key").empty() || request.get_param_value("udid").empty())
                throw Refusal{401, "app_key and udid are required"};
            json document = (this->*operation)(request);
            document.update({{"status", "OK"}, {"command", request.path}});
            return document;
        } catch (const Refusal& refusal) {
            return {{"status", "ERROR"},
                    {"command", request.path},
                    {"errorCode", refusal.errorCode},
                    {"message", refusal.message}};
        }
    }

private:
    std::size_t add(const std::string& kind, json record)
    {
        // Overwrites any id that the request sent. Ids start at 1, and a removed one is not given
        // out again.
        record["id"] = ++_lastId;
        _records[kind][_lastId] = std::move(record);
        return _lastId;
    }

    /// The path holds a kind and then an id.
    std::size_t idIn(const Request& request)
    {
        // Digits too large for a number read as 0, which no record has, so they are refused like
        // any unknown id.
        const std::size_t id = numberIn(request.matches[2]);
        if (!_records[request.matches[1]].contains(id))
            throw Refusal{404, "no such " + request.matches.str(1)};
        return id;
    }

    std::mutex _mutex;
    std::map<std::string, std::map<std::size_t, json>> _records; ///< By kind, then by id.
    // By id, the content tree's file behind each record made at the start.
    std::map<std::size_t, fs::path> _files;
    std::map<std::size_t, std::string> _uploads;
    std::size_t _lastId = 0;
    std::mt19937 _random; ///< Seeded alike on every run, so that runs repeat.
};

} // namespace

/// The maker's web API. It answers a refusal with the HTTP status 200.
void addWebApiService(Server& server)
{
    // Each handler holds a share, so the records live as long as the routes do.
    const auto api = std::make_shared<WebApi>(server.root() / "videos");
    const auto route = [&](const char* method, const std::string& path, json (WebApi::*operation)(const Request&)) {
        server.route(method, "/api/1/" + path, [api, operation](const Request& request, httplib::Response& response) {
            response.set_content(api->answer(operation, request).dump(-1, ' ', false, json::error_handler_t::replace),
                                 "application/json");
        });
    };
    // The group does not capture, as `categories` needs no kind.
    route("GET", "content/category/(?:audio|video)", &WebApi::categories);
    route("GET", "content/(audio|video)/search", &WebApi::search);
    route("POST", "content/(audio|video)/add", &WebApi::create);
    route("POST", "upload/(audio|video)/(\\d+)", &WebApi::upload);
    route("GET", "content/(audio|video)/(\\d+)", &WebApi::download);
    route("POST", "content/(audio|video)/(\\d+)/stats", &WebApi::acknowledge);
    route("POST", "cust/install", &WebApi::acknowledge);
    // The group has a single choice, but it puts the kind where `create`, `update` and `remove`
    // look for it.
    route("POST", "cust/(player)/", &WebApi::create);
    route("POST", "cust/(player)/(\\d+)", &WebApi::update);
    route("DELETE", "cust/(player)/(\\d+)", &WebApi::remove);
}

} // namespace lunko::tools
