#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/core/Object.h"

#include <string>

namespace lunko {

/// One platform's way to play the video site's videos. Screens use `YoutubePlayer`.
class IYoutubePlayerImpl : public virtual Object {
public:
    virtual void load(const std::string& videoId, const std::string& quality) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void showPlayer() = 0;
    virtual void hidePlayer() = 0;
    virtual void loadAndPlay(const std::string& videoId) = 0;
    /// In design units.
    virtual void setSize(int x, int y, int width, int height) = 0;
    virtual SingleEvent<>& playerErrorEvent() = 0;
};

} // namespace lunko
