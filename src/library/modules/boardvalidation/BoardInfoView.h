#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/modules/boardvalidation/BoardValidationAssets.h"
#include "library/modules/boardvalidation/BoardValidationPage.h"

namespace lunko {

/// Presents the toy to someone who has no board: a video for each mode, and links to the outside.
class IBoardInfoView : public virtual IView {
public:
    /// With the link to the watch page of the mode's video.
    using VideoEvent = SingleEvent<const std::string&>;

    /// Once. When the page has come in, it asks for the Game Player's video by itself.
    virtual void startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets) = 0;
    virtual VideoEvent& gamesSelectedEvent() = 0;
    virtual VideoEvent& storiesSelectedEvent() = 0;
    virtual VideoEvent& createSelectedEvent() = 0;
    virtual VideoEvent& youtubeModeSelectedEvent() = 0;
    /// Does nothing until the page has come in: the notice would cut the entrance short, and the buttons with it.
    virtual void playEnterWifiErrorAnimation() = 0;
    virtual void playExitWifiErrorAnimation() = 0;
};

class BoardInfoView final : public BoardValidationPage, public IBoardInfoView {
public:
    // "{0}" stands for the address of the video site, "{1}" for that of the maker's web site.
    static constexpr const char* GAMES_YOUTUBE_VIDEO_URL = "{0}/watch?v=about-games";
    static constexpr const char* STORIES_YOUTUBE_VIDEO_URL = "{0}/watch?v=about-stories";
    static constexpr const char* CREATE_YOUTUBE_VIDEO_URL = "{0}/watch?v=about-create";
    static constexpr const char* YOUTUBEMODE_YOUTUBE_VIDEO_URL = "{0}/watch?v=about-videos";
    static constexpr const char* YOUTUBE_INTRO_VIDEO_URL = "{0}/watch?v=about-lunko";
    static constexpr const char* KINDORRA_URL = "{1}/lunko/";
    static constexpr const char* FACEBOOK_PAGE_URL = "{1}/social/";

    explicit BoardInfoView(const Ref<LocalizedTextFieldFactory>& fields);

    void startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets) override;
    VideoEvent& gamesSelectedEvent() override { return _gamesSelectedEvent; }
    VideoEvent& storiesSelectedEvent() override { return _storiesSelectedEvent; }
    VideoEvent& createSelectedEvent() override { return _createSelectedEvent; }
    VideoEvent& youtubeModeSelectedEvent() override { return _youtubeModeSelectedEvent; }
    void playEnterWifiErrorAnimation() override;
    void playExitWifiErrorAnimation() override;

private:
    void onEntered();
    void addLinkButton(std::string_view boneName, const char* link);
    void addModeButton(std::string_view boneName, VideoEvent& event, const char* link);

    Ref<IBoardValidationAssets> _assets;
    Field _title;
    Field _description;
    Field _noWifiText;
    Field _storiesLabel;
    Field _createLabel;
    Field _gamesLabel;
    Field _videosLabel;
    Ref<AnimationSequenceController> _noticeSequence; ///< None until the page has come in.
    VideoEvent _gamesSelectedEvent;
    VideoEvent _storiesSelectedEvent;
    VideoEvent _createSelectedEvent;
    VideoEvent _youtubeModeSelectedEvent;
};

} // namespace lunko
