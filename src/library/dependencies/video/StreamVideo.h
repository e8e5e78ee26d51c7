#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/video/Video.h"

namespace lunko {

/// Plays video with the device's own support: on the plane beneath the display list where there is one, otherwise
/// over everything. From the start of a video until `stopVideo` the display list is hidden.
class IStreamVideo : public virtual Object {
public:
    /// Throws before `init`.
    virtual void playVideo(const std::string& url) = 0;
    virtual void stopVideo() = 0;
    virtual void setVideoEndedListener(Handler<> listener) = 0;
    virtual void removeVideoEndedListener() = 0;
    /// Once, with the video's place in device pixels.
    virtual void init(const Rect& position) = 0;
    virtual SingleEvent<>& videoStartedEvent() = 0;
};

class StreamVideo : public IStreamVideo {
public:
    void playVideo(const std::string& url) override;
    void stopVideo() override;
    void setVideoEndedListener(Handler<> listener) override { _videoEndedListener = std::move(listener); }
    void removeVideoEndedListener() override { _videoEndedListener = nullptr; }
    void init(const Rect& position) override;
    SingleEvent<>& videoStartedEvent() override { return _videoStartedEvent; }

protected:
    /// Which of a video's render-state events, counted from 0, means that its picture has started. Systems differ.
    int invokeNumberToRaiseVideoStarted() const { return _invokeNumberToRaiseVideoStarted; }
    void setInvokeNumberToRaiseVideoStarted(int number) { _invokeNumberToRaiseVideoStarted = number; }

    void onDestroy() override;

private:
    void onRenderState();
    void onStreamStatus(VideoStream::Status status, const std::string& text);

    Ref<VideoStream> _stream = make<VideoStream>();
    Ref<Video> _video;
    Handler<> _videoEndedListener;
    SingleEvent<> _videoStartedEvent;
    int _renderStateCounter = -1;
    int _invokeNumberToRaiseVideoStarted = 0;
};

class IosStreamVideo final : public StreamVideo {
public:
    IosStreamVideo() { setInvokeNumberToRaiseVideoStarted(0); }
};

class AndroidStreamVideo final : public StreamVideo {
public:
    AndroidStreamVideo() { setInvokeNumberToRaiseVideoStarted(1); }
};

} // namespace lunko
