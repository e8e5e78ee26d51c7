#include "library/settingsandservices/lunkoservice/LunkoService.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/urlloader/MultipartURLLoader.h"
#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lunko {
namespace {

constexpr const char* FB_ID = "fbId";
constexpr const char* POST_MESSAGE = "caption";
constexpr const char* LUNKO_SET_NAME = "lunkoSetName";
constexpr const char* SOUND_FILE = "record.mic";
constexpr const char* COMMANDS_FILE = "commands.txt";

const auto LOGGER = LogManager::getLogger<LunkoService>();

std::string urlOf(const char* path)
{
    return runtime().device().deployment.childContentUrl + path;
}

/// The prefix is in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() &&
           std::ranges::equal(text.substr(0, prefix.size()), prefix, [](char given, char lower) {
               return std::tolower(static_cast<unsigned char>(given)) == lower;
           });
}

bool isDecimalByte(std::string_view digits)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc{} && end == digits.data() + digits.size() && value <= 255 &&
           (digits.size() == 1 || digits[0] != '0');
}

/// "localhost", "[::1]", or four plain decimal bytes of which the first is 127. Any other spelling, however it would
/// be resolved, is not taken for this device.
bool isLoopbackHost(std::string_view host)
{
    if (host == "[::1]" || (host.size() == 9 && startsWithNoCase(host, "localhost")))
        return true;
    int parts = 0;
    for (std::size_t start = 0; start <= host.size(); ++parts) {
        const std::size_t end = std::min(host.find('.', start), host.size());
        const std::string_view part = host.substr(start, end - start);
        if (!isDecimalByte(part) || (parts == 0 && part != "127"))
            return false;
        start = end + 1;
    }
    return parts == 4;
}

/// Whether nobody but its server can read what goes to the address: it is https, which the HTTP port verifies, or
/// plain http to this device. The authority of an http address must be a loopback host and at most a port, so that
/// user information or anything unusual in it counts as another host.
bool maySendSecretsTo(std::string_view url)
{
    if (startsWithNoCase(url, "https://"))
        return true;
    constexpr std::string_view HTTP = "http://";
    if (!startsWithNoCase(url, HTTP))
        return false;
    const std::string_view rest = url.substr(HTTP.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t portAt = authority.find(':', authority.starts_with('[') ? authority.find(']') : 0);
    const std::string_view port = portAt == std::string_view::npos ? "" : authority.substr(portAt + 1);
    return isLoopbackHost(authority.substr(0, portAt)) &&
           std::ranges::all_of(port, [](char character) { return character >= '0' && character <= '9'; });
}

} // namespace

void LunkoService::uploadShortTermToken(const std::string& shortTermToken, const std::string& userId,
                                        const std::string& firstName)
{
    const std::string url = urlOf("/api/users/");
    if (!maySendSecretsTo(url)) {
        runtime().loop().post({this, [this] { _tokenUploadFailedEvent.invoke(); }});
        return;
    }
    const Fields form{{"shortTermToken", shortTermToken}, {FB_ID, userId}, {"fbName", firstName}};
    runtime().http().send({.url = url,
                           .method = HttpRequest::Method::Post,
                           .headers = {{"Content-Type", FORM_CONTENT_TYPE}},
                           .body = formEncode(form)},
                          {.onComplete = {this, [this] { _tokenUpdateCompleteEvent.invoke(); }},
                           .onFailure = {this, [this] { _tokenUploadFailedEvent.invoke(); }}});
}

void LunkoService::uploadCreatedStory(const std::string& userId, Bytes voiceRecording, Bytes commands,
                                      const std::string& caption, const std::string& lunkoSetName)
{
    const auto upload = make<MultipartURLLoader>();
    _latestUpload = upload;
    upload->completed.add({this, [this] { _uploadSuccessEvent.invoke(); }});
    for (auto* failed : {&upload->ioError, &upload->securityError})
        failed->add({this, [this] { _uploadFailureEvent.invoke(); }});

    upload->addVariable(FB_ID, userId);
    upload->addVariable(POST_MESSAGE, caption);
    upload->addVariable(LUNKO_SET_NAME, lunkoSetName);
    upload->addFile(std::move(voiceRecording), SOUND_FILE);
    upload->addFile(std::move(commands), COMMANDS_FILE);
    upload->load(urlOf("/api/upload"));
    LOGGER.debug("Uploading created story with post message: {0}", caption);
}

void LunkoService::stop()
{
    if (const auto upload = _latestUpload.lock())
        upload->stop();
}

} // namespace lunko
