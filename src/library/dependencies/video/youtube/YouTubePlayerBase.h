#pragma once

#include "library/dependencies/video/youtube/IYoutubePlayerImpl.h"
#include "runtime/display/Geometry.h"

namespace lunko {

class CoordinateSystem;

/// What both implementations have: a window in design units, and the error slot.
class YouTubePlayerBase : public IYoutubePlayerImpl {
public:
    void setSize(int x, int y, int width, int height) override;
    SingleEvent<>& playerErrorEvent() final { return _playerErrorEvent; }

protected:
    YouTubePlayerBase(int x, int y, int width, int height, Ref<CoordinateSystem> coordinateSystem);

    /// The window in pixels.
    Rect viewport() const;
    /// Moves the native surface to `viewport()`, which has changed.
    virtual void applyViewport() = 0;

    static std::string siteUrl(const std::string& pathAndQuery);

private:
    Rect _window;
    Ref<CoordinateSystem> _coordinateSystem;
    SingleEvent<> _playerErrorEvent;
};

} // namespace lunko
