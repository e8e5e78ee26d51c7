#pragma once

#include "library/dependencies/video/youtube/YouTubePlayerBase.h"

namespace lunko {

class WebView;

/// Shows each video's embed page in a web view of its own. The page takes no orders: it can only be replaced.
class WebViewYoutubePlayerImpl final : public YouTubePlayerBase {
public:
    WebViewYoutubePlayerImpl(int x, int y, int width, int height, Ref<CoordinateSystem> coordinateSystem);

    void load(const std::string& videoId, const std::string& quality) override;
    void play() override;
    void pause() override;
    void stop() override;
    void showPlayer() override;
    void hidePlayer() override;
    void loadAndPlay(const std::string& videoId) override;
    /// Only while it is shown.
    void setSize(int x, int y, int width, int height) override;

private:
    void onDestroy() override;
    void applyViewport() override;

    Ref<WebView> _webView;
    bool _isShown = false;
};

} // namespace lunko
