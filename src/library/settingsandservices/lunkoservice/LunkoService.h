#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/core/Object.h"
#include "runtime/core/Units.h"

namespace lunko {

class MultipartURLLoader;

/// The client of the child-content server, which posts the stories that children create. An error status is a failure;
/// nothing is retried.
class ILunkoService : public virtual Object {
public:
    /// Only over https or to this device: at any other address it fails without sending anything.
    virtual void uploadShortTermToken(const std::string& shortTermToken, const std::string& userId,
                                      const std::string& firstName) = 0;
    /// An earlier upload goes on, and reports through the same slots.
    virtual void uploadCreatedStory(const std::string& userId, Bytes voiceRecording, Bytes commands,
                                    const std::string& caption, const std::string& lunkoSetName) = 0;
    /// Cancels the latest story upload, if any, silently.
    virtual void stop() = 0;

    virtual SingleEvent<>& uploadFailureEvent() = 0;
    virtual SingleEvent<>& tokenUpdateCompleteEvent() = 0;
    virtual SingleEvent<>& tokenUploadFailedEvent() = 0;
    virtual SingleEvent<>& uploadSuccessEvent() = 0;
};

class LunkoService final : public ILunkoService {
public:
    void uploadShortTermToken(const std::string& shortTermToken, const std::string& userId,
                              const std::string& firstName) override;
    void uploadCreatedStory(const std::string& userId, Bytes voiceRecording, Bytes commands, const std::string& caption,
                            const std::string& lunkoSetName) override;
    void stop() override;

    SingleEvent<>& uploadFailureEvent() override { return _uploadFailureEvent; }
    SingleEvent<>& tokenUpdateCompleteEvent() override { return _tokenUpdateCompleteEvent; }
    SingleEvent<>& tokenUploadFailedEvent() override { return _tokenUploadFailedEvent; }
    SingleEvent<>& uploadSuccessEvent() override { return _uploadSuccessEvent; }

private:
    /// Weak, so that the recording's bytes go as soon as their upload has ended.
    std::weak_ptr<MultipartURLLoader> _latestUpload;
    SingleEvent<> _uploadFailureEvent;
    SingleEvent<> _tokenUpdateCompleteEvent;
    SingleEvent<> _tokenUploadFailedEvent;
    SingleEvent<> _uploadSuccessEvent;
};

} // namespace lunko
