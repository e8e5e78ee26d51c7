/*
 * Turns each operation of the web API into one HTTP request and its outcome into an event. The
 * public methods choose a path, an HTTP method and keys, and hand them as an Operation to
 * loadRequest(), which adds the app key and device id, sends the form and files the transfer under
 * a new loader. Completion, failure and abort() all pass through closeRequest(), which takes the
 * entry out; the first two then raise the event on the loader.
 */
#include "portal/OrvixPortal.h"

#include "runtime/Runtime.h"
#include "runtime/net/Http.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace lunko::portal {
namespace {

using enum HttpRequest::Method;

constexpr const char* GET_AUDIO_CATEGORIES_URL = "content/category/audio";
constexpr const char* GET_AUDIO_LIST_URL = "content/audio/search";
constexpr const char* ADD_AUDIO_METADATA_URL = "content/audio/add";
constexpr const char* UPLOAD_AUDIO_URL = "upload/audio/[id]";
constexpr const char* DOWNLOAD_AUDIO_URL = "content/audio/[id]";
constexpr const char* ADD_AUDIO_STATS_URL = "content/audio/[id]/stats";
constexpr const char* GET_VIDEO_CATEGORIES_URL = "content/category/video";
constexpr const char* GET_VIDEO_LIST_URL = "content/video/search";
constexpr const char* ADD_VIDEO_METADATA_URL = "content/video/add";
constexpr const char* UPLOAD_VIDEO_URL = "upload/video/[id]";
constexpr const char* DOWNLOAD_VIDEO_URL = "content/video/[id]";
constexpr const char* ADD_VIDEO_STATS_URL = "content/video/[id]/stats";
constexpr const char* ADD_UPDATE_INSTALLATION_URL = "cust/install";
constexpr const char* ADD_PLAYER_URL = "cust/player/";
constexpr const char* UPDATE_PLAYER_URL = "cust/player/[id]";
constexpr const char* DELETE_PLAYER_URL = "cust/player/[id]";

std::string baseUrl()
{
    return runtime().device().deployment.webApiUrl + "/1/";
}

// Replaces the placeholder with the id: "content/audio/[id]/stats" and 42 give
// "content/audio/42/stats". The path must contain the placeholder, since replace() throws
// std::out_of_range when find() has no match.
std::string withId(std::string path, double id)
{
    constexpr std::string_view PLACEHOLDER = "[id]";
    return path.replace(path.find(PLACEHOLDER), PLACEHOLDER.size(), fmt::to_string(id));
}

void trace(const std::string& line)
{
    runtime().writeConsole("Orvix Portal: " + line);
}

/// The keys of a request, in order.
struct Keys {
    // Adds the key even when the value is 0 or empty. Like ifSet(), it returns the same object, so
    // that calls can be chained.
    Keys& always(const char* key, const auto& value)
    {
        fields.emplace_back(key, fmt::to_string(value));
        return *this;
    }
    // A number that is 0 is treated like an unset one, so a key whose 0 has a meaning must go
    // through always().
    Keys& ifSet(const char* key, double number)
    {
        return number == 0 || std::isnan(number) ? *this : always(key, number);
    }
    Keys& ifSet(const char* key, const std::optional<std::string>& text)
    {
        return text && !text->empty() ? always(key, *text) : *this;
    }

    Fields fields;
};

// Takes the keys by value and appends to them, so a caller can put its own first: metadataKeys()
// passes length_seconds, which then precedes category_id.
Keys withDescription(Keys keys, const ContentMetadata& record)
{
    return keys.ifSet("category_id", record.categoryId)
        .ifSet("title", record.title)
        .ifSet("gender", record.gender)
        .ifSet("lang_code", record.langCode);
}

Keys searchKeys(const ContentMetadata& filter, double age, int page)
{
    // The first page is 0, which ifSet() would leave out, so the page goes through always().
    return withDescription({}, filter).ifSet("age", age).ifSet("status", filter.status).always("page", page);
}

// Neither the record's url and status nor its id are sent.
Keys metadataKeys(const ContentMetadata& record)
{
    return withDescription(Keys().ifSet("length_seconds", record.lengthSeconds), record)
        .ifSet("age_min", record.ageMin)
        .ifSet("age_max", record.ageMax);
}

Keys statsKeys(const ContentStats& stats)
{
    return Keys()
        .ifSet("gender", stats.gender)
        .ifSet("lang_code", stats.langCode)
        .ifSet("age", stats.age)
        .ifSet("watch_percent", stats.watchPercent)
        .ifSet("bookmarked", stats.bookmarked)
        .ifSet("reported_lang", stats.reportedLang)
        .ifSet("reported_missing", stats.reportedMissing)
        .ifSet("reported_inappropriate", stats.reportedInappropriate)
        .ifSet("reported_malformed", stats.reportedMalformed);
}

Keys playerKeys(const Player& player)
{
    return Keys()
        .ifSet("age", player.age)
        .ifSet("nickname", player.nickname)
        .ifSet("gender", player.gender)
        .always("title", player.title.value_or(""));
}

Keys binaryKeys(const Bytes& content)
{
    std::string digits;
    // The bytes are read as unsigned, so that one above 7f is not formatted as a negative number.
    // The width of 2 keeps leading zeros: the bytes 0a and ff become "0aff", twice the length of
    // the content.
    for (const unsigned char byte : content)
        fmt::format_to(std::back_inserter(digits), "{:02x}", byte);
    return Keys().always("binary", digits);
}

/// A body that is not JSON, or not of that shape, gives a response with the error status.
template <class ResponseType>
std::shared_ptr<const Response> parse(const Bytes& body)
{
    try {
        return std::make_shared<ResponseType>(nlohmann::json::parse(body));
    } catch (const std::exception& error) {
        // Both a parse error and an exception from the response's constructor end here, so the
        // caller hears of them as an ordinary FAILED event with a message, and nothing is thrown
        // into the HTTP callback.
        const auto response = std::make_shared<Response>();
        response->status = Response::ERROR_STATUS;
        response->message = fmt::format("malformed answer: {}", error.what());
        return response;
    }
}

} // namespace

// What sets one operation apart from another; loadRequest() does the rest in the same way for all
// of them.
struct OrvixPortal::Operation {
    std::string_view words; ///< What the debug lines call it.
    HttpRequest::Method method;
    std::string path;
    Keys keys = {};
    // The same as words unless given. It can default to them because members are initialised in
    // the order of declaration, and words comes first.
    std::string_view completionWords = words;
};

// ResponseType is the kind of answer the operation expects. It is fixed in the completion
// callback, which parses the body into it once the answer arrives.
template <class ResponseType>
OrvixPortal::Request OrvixPortal::loadRequest(Operation operation)
{
    trace(fmt::format("loading {} request", operation.words));
    const std::string form = formEncode(operation.keys.always("app_key", _appKey).always("udid", _deviceId).fields);
    HttpRequest request{.url = baseUrl() + operation.path, .method = operation.method};
    // Only Post carries the form in its body. Get and Delete put the same encoded keys into the
    // query string.
    if (request.method == Post) {
        request.headers = {{"Content-Type", FORM_CONTENT_TYPE}};
        request.body = form;
    } else {
        request.url += '?' + form;
    }

    // The loader's abort() comes back to closeRequest(), which ends the transfer without raising
    // an event.
    const auto loader = make<OrvixPortalLoader>(Handler<OrvixPortalLoader*>(this, &OrvixPortal::closeRequest));
    // The words are a view, which outlives the operation because the callers pass string literals.
    const auto completed = [this, loader = loader.get(),
                            words = operation.completionWords](const HttpResponse& answer) {
        onComplete(loader, words, parse<ResponseType>(answer.body));
    };
    const auto failed = [this, loader = loader.get()](const HttpFailure& failure) { onFailure(loader, failure); };
    // The right side is evaluated first, so the entry is made only after send() has returned. This
    // relies on callbacks that come later: one that ran inside send() would find no entry to
    // close, and the entry made afterwards would stay.
    _requestsInFlight[loader] =
        runtime().http().send(std::move(request), {.onComplete = {this, completed}, .onFailure = {this, failed}});
    return loader;
}

void OrvixPortal::onComplete(OrvixPortalLoader* loader, std::string_view words,
                             std::shared_ptr<const Response> response)
{
    // The entry goes before the event is raised, so a listener that calls abort() finds nothing to
    // end.
    closeRequest(loader);
    trace(fmt::format("{} request completed with response status: {} and message: {}", words,
                      response->status.value_or("null"), response->message.value_or("null")));
    loader->dispatchResponseEvent(std::move(response));
}

void OrvixPortal::onFailure(OrvixPortalLoader* loader, const HttpFailure& failure)
{
    closeRequest(loader);
    const bool isIo = failure.kind == HttpFailure::Kind::Io;
    // A failure of any kind but Io is reported as a security error.
    const std::string_view type = isIo ? OrvixPortalLoaderEvent::IO_ERROR : OrvixPortalLoaderEvent::SECURITY_ERROR;
    trace(fmt::format("loader {} error: {}", isIo ? "IO" : "security", type));
    loader->dispatchErrorEvent(type);
}

// Ends the transfer of a loader that is still in flight. For one that has already ended, extract()
// returns an empty node and nothing happens, which is why abort() can be called late or twice.
void OrvixPortal::closeRequest(OrvixPortalLoader* loader)
{
    if (const auto request = _requestsInFlight.extract(refTo(loader)))
        request.mapped()->destroy();
}

void OrvixPortal::onDestroy()
{
    // The map is emptied before the first transfer is destroyed, so nothing that happens meanwhile
    // can change the map being walked. The loaders get no event.
    for (const auto& [loader, transfer] : std::exchange(_requestsInFlight, {}))
        transfer->destroy();
    IOrvixPortal::onDestroy();
}

void OrvixPortal::setAppKey(std::string appKey)
{
    trace("setting app key to: " + appKey);
    _appKey = std::move(appKey);
}

void OrvixPortal::setDeviceId(std::string deviceId)
{
    trace("setting device id to: " + deviceId);
    _deviceId = std::move(deviceId);
}

OrvixPortal::Request OrvixPortal::getAudioCategories()
{
    return loadRequest<AudioCategoriesListResponse>({"get audio categories", Get, GET_AUDIO_CATEGORIES_URL});
}

OrvixPortal::Request OrvixPortal::getAudioList(const AudioMetadata& filter, int page, int bulkSize,
                                               bool shuffledResults)
{
    // An audio record has no age of its own, so its lower age limit is sent as the "age" to search
    // for. Without shuffling, "algo" is 0 and therefore left out; with it, "algo" is 1.
    const Keys keys =
        searchKeys(filter, filter.ageMin, page).always("bulk_size", bulkSize).ifSet("algo", shuffledResults ? 1 : 0);
    return loadRequest<AudioListResponse>({"get audio list", Get, GET_AUDIO_LIST_URL, keys});
}

OrvixPortal::Request OrvixPortal::addAudioMetadata(const AudioMetadata& metadata)
{
    return loadRequest<IdResponse>({"add audio metadata", Post, ADD_AUDIO_METADATA_URL, metadataKeys(metadata)});
}

// The content goes as hexadecimal text in the "binary" key of the form, not as a raw body.
OrvixPortal::Request OrvixPortal::uploadAudioBinary(double audioId, const Bytes& content)
{
    return loadRequest<Response>({"upload audio binary", Post, withId(UPLOAD_AUDIO_URL, audioId), binaryKeys(content)});
}

OrvixPortal::Request OrvixPortal::downloadAudioBinary(double audioId)
{
    return loadRequest<BinaryResponse>({"download audio binary", Get, withId(DOWNLOAD_AUDIO_URL, audioId)});
}

OrvixPortal::Request OrvixPortal::addAudioStats(const AudioStats& stats)
{
    return loadRequest<Response>(
        {"add audio stats", Post, withId(ADD_AUDIO_STATS_URL, stats.audioId), statsKeys(stats)});
}

OrvixPortal::Request OrvixPortal::getVideoCategories()
{
    return loadRequest<VideoCategoriesListResponse>({"get video categories", Get, GET_VIDEO_CATEGORIES_URL});
}

OrvixPortal::Request OrvixPortal::getVideoList(const VideoMetadata& filter, int page, int bulkSize,
                                               bool shuffledResults)
{
    // Unlike the audio search, this one sends the record's own age; ageMin and ageMax play no part
    // in it.
    const Keys keys =
        searchKeys(filter, filter.age, page).ifSet("algo", shuffledResults ? 1 : 0).always("bulk_size", bulkSize);
    return loadRequest<VideoListResponse>({"get video list", Get, GET_VIDEO_LIST_URL, keys});
}

OrvixPortal::Request OrvixPortal::addVideoMetadata(const VideoMetadata& metadata)
{
    return loadRequest<IdResponse>({"add video metadata", Post, ADD_VIDEO_METADATA_URL, metadataKeys(metadata)});
}

OrvixPortal::Request OrvixPortal::uploadVideoBinary(double videoId, const Bytes& content)
{
    return loadRequest<Response>({"upload video binary", Post, withId(UPLOAD_VIDEO_URL, videoId), binaryKeys(content)});
}

OrvixPortal::Request OrvixPortal::downloadVideoBinary(double videoId)
{
    // The last value replaces the words for the completion line alone, so the log starts with
    // "download video binary" and ends with "download video".
    return loadRequest<BinaryResponse>(
        {"download video binary", Get, withId(DOWNLOAD_VIDEO_URL, videoId), {}, "download video"});
}

OrvixPortal::Request OrvixPortal::addVideoStats(const VideoStats& stats)
{
    return loadRequest<Response>(
        {"add video stats", Post, withId(ADD_VIDEO_STATS_URL, stats.videoId), statsKeys(stats)});
}

OrvixPortal::Request OrvixPortal::addUpdateInstallation(const std::string& email, const std::string& langCode,
                                                        const std::string& countryCode)
{
    // The texts become optionals on the way into ifSet(), so an empty argument leaves its key out.
    const Keys keys = Keys().ifSet("email", email).ifSet("lang_code", langCode).ifSet("country_code", countryCode);
    return loadRequest<Response>({"add update installation", Post, ADD_UPDATE_INSTALLATION_URL, keys});
}

// The player's own playerId is ignored; the answer is an IdResponse, which carries an id.
OrvixPortal::Request OrvixPortal::addPlayer(const Player& player)
{
    return loadRequest<IdResponse>({"add player", Post, ADD_PLAYER_URL, playerKeys(player)});
}

OrvixPortal::Request OrvixPortal::updatePlayer(const Player& player)
{
    // The id goes into the path and is not among the keys. Fields that are unset are left out of
    // the request, except the title, which is sent empty.
    return loadRequest<Response>(
        {"update player", Post, withId(UPDATE_PLAYER_URL, player.playerId), playerKeys(player)});
}

OrvixPortal::Request OrvixPortal::deletePlayer(const Player& player)
{
    // Only playerId is used. The query string holds just the app key and the device id.
    return loadRequest<Response>({"delete player", Delete, withId(DELETE_PLAYER_URL, player.playerId)});
}

} // namespace lunko::portal
