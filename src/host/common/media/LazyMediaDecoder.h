#pragma once

#include "runtime/video/MediaDecoder.h"

#include <thread>

namespace lunko::host {

/// Decodes through the module of host/ffmpeg. FFmpeg brings some hundred shared libraries with it, which would hold
/// up the first picture, so the module is loaded only when it is first needed.
class LazyMediaDecoder final : public IMediaDecoder {
public:
    /// Starts loading on another thread.
    void preload();

    std::unique_ptr<SampleSource> openSound(const std::string& path) override;
    std::unique_ptr<VideoSource> openVideo(const std::string& path) override;

private:
    std::jthread _preloader;
};

} // namespace lunko::host
