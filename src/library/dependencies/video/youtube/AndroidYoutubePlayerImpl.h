#pragma once

#include "library/dependencies/video/youtube/YouTubePlayerBase.h"

#include <optional>

namespace lunko {

/// Drives the video site's player API, which is loaded into one web view for the whole run. That player serves the
/// instance that was made, shown or given a video last: it has that one's window and reports to it, and no other can
/// stop or hide it.
class AndroidYoutubePlayerImpl final : public YouTubePlayerBase {
public:
    AndroidYoutubePlayerImpl(int x, int y, int width, int height, Ref<CoordinateSystem> coordinateSystem);

    void load(const std::string& videoId, const std::string& quality) override;
    void play() override;
    void pause() override;
    void stop() override;
    void showPlayer() override;
    void hidePlayer() override;
    /// Before the player is ready the video waits, and the window then shows itself.
    void loadAndPlay(const std::string& videoId) override;

private:
    struct SharedPlayer;

    void onCreate() override;
    void onDestroy() override;
    void applyViewport() override;

    void takePlayer();
    bool hasReadyPlayer() const;
    void callPlayer(const std::string& function, const std::string& jsonArguments = "[]");
    void loadPlayerApi();
    void onLoaderError(int number, const std::string& text);
    void onPlayerEvent(const std::string& name, const std::string& text);
    void onPlayerReady();

    SharedPlayer& _player;
    std::optional<std::string> _pendingVideoId;
};

} // namespace lunko
