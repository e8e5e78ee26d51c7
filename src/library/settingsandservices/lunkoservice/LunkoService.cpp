#include "library/settingsandservices/lunkoservice/LunkoService.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/urlloader/MultipartURLLoader.h"
#include "runtime/Runtime.h"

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

} // namespace

void LunkoService::uploadShortTermToken(const std::string& shortTermToken, const std::string& userId,
                                        const std::string& firstName)
{
    const Fields form{{"shortTermToken", shortTermToken}, {FB_ID, userId}, {"fbName", firstName}};
    runtime().http().send({.url = urlOf("/api/users/"),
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
