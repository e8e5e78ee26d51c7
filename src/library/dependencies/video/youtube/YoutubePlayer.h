#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/core/Object.h"

#include <string>

namespace lunko {

class CoordinateSystem;
class IYoutubePlayerImpl;

/// Plays videos of the video site in a native window above the display list. The window starts hidden and follows no
/// display object, so a screen shows and hides it itself. Destroying the player ends its picture and its sound.
class YoutubePlayer final : public virtual Object {
public:
    /// The window, in whole design units.
    YoutubePlayer(int x, int y, int width, int height, const Ref<CoordinateSystem>& coordinateSystem);

    void loadAndPlay(const std::string& videoId);
    void stop();
    void showPlayer();
    void hidePlayer();

    /// These three throw on iOS.
    void load(const std::string& videoId, const std::string& quality);
    void play();
    void pause();

    /// The site could not be reached, or could not play the video.
    SingleEvent<>& playerErrorEvent() { return _playerErrorEvent; }

private:
    void onDestroy() override;

    Ref<IYoutubePlayerImpl> _impl;
    SingleEvent<> _playerErrorEvent;
};

} // namespace lunko
