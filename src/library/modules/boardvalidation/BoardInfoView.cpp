/*
 * Fills the info page in two stages. The start puts the mode labels on the armature's bones and
 * plays the entrance; only when that has ended do the title, the description and the buttons
 * follow. Link buttons open the browser, whereas mode buttons just raise an event with the video's
 * address and leave the playing to the listener. The wifi notice plays on the same armature.
 */
#include "library/modules/boardvalidation/BoardInfoView.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/System.h"

namespace lunko {
namespace {

// Fills a link template, which uses one of the two addresses: "{0}/watch?v=about-games" takes the
// video site's, "{1}/social/" the web site's.
std::string addressOf(const char* link)
{
    const Deployment& deployment = runtime().device().deployment;
    return substitute(link, deployment.videoSiteUrl, deployment.webSiteUrl);
}

} // namespace

BoardInfoView::BoardInfoView(const Ref<LocalizedTextFieldFactory>& fields)
    : _title(fields->create(styleOf(1500, 400, 60))),
      _description(fields->create(styleOf(1400, 400, 30, /*centerPivot=*/true))),
      _noWifiText(
          fields->create({.width = 700, .height = 300, .fontSize = 35, .fontName = "Arial", .centerPivot = false}))
{
    for (Field* label : {&_storiesLabel, &_createLabel, &_gamesLabel, &_videosLabel})
        *label = fields->create(styleOf(400, 200, 25));
}

void BoardInfoView::startView(Ref<IArmature> armature, Ref<IBoardValidationAssets> assets)
{
    _armature = std::move(armature);
    _assets = std::move(assets);

    // Attached without a text, which is set when the notice is shown.
    attach(_noWifiText, "text_placeholder");
    _noWifiText->display()->setPosition(-110, 30);
    attach(_storiesLabel, "story_teller_text", _assets->getStoriesText());
    attach(_createLabel, "story_creator_text", _assets->getCreateText());
    attach(_gamesLabel, "game_player_text", _assets->getGamesText());
    attach(_videosLabel, "video_room_text", _assets->getVideosModeText());

    _armature->play("what_is_lunko", {this, &BoardInfoView::onEntered});
}

void BoardInfoView::onEntered()
{
    attach(_description, "text_description_2", _assets->getSecondaryDescription());
    attach(_title, "what_is_lunko", _assets->getSecondaryTitle());
    // Made only now, and so also the sign for `playEnterWifiErrorAnimation` that the entrance is
    // over.
    _noticeSequence = addResourceToDestroy(
        make<AnimationSequenceController>(_armature, AnimationSequence{"wifi_error_enter", "wifi_no_signal"}));

    addLinkButton("kindorra_icon", KINDORRA_URL);
    addLinkButton("youtube_page_icon", YOUTUBE_INTRO_VIDEO_URL);
    addLinkButton("facebook_icon", FACEBOOK_PAGE_URL);
    addModeButton("create_button", _createSelectedEvent, CREATE_YOUTUBE_VIDEO_URL);
    addModeButton("games_button", _gamesSelectedEvent, GAMES_YOUTUBE_VIDEO_URL);
    addModeButton("stories_button", _storiesSelectedEvent, STORIES_YOUTUBE_VIDEO_URL);
    addModeButton("videos_button", _youtubeModeSelectedEvent, YOUTUBEMODE_YOUTUBE_VIDEO_URL);

    // Raised without a click, so a listener has to be set before the entrance ends to get this
    // first request.
    _gamesSelectedEvent.invoke(addressOf(GAMES_YOUTUBE_VIDEO_URL));
}

void BoardInfoView::addLinkButton(std::string_view boneName, const char* link)
{
    // The address is put together on release, not when the button is made.
    addButton(boneName, {this, [link] { runtime().system().openInBrowser(addressOf(link)); }});
}

void BoardInfoView::addModeButton(std::string_view boneName, VideoEvent& event, const char* link)
{
    // The event is captured by reference, which works because it is a member of this view, as the
    // button is one of its resources. The link is a pointer to a constant string.
    addButton(boneName, {this, [&event, link] { event.invoke(addressOf(link)); }});
}

void BoardInfoView::playEnterWifiErrorAnimation()
{
    if (!_noticeSequence)
        return;
    _noticeSequence->playAnimationSequence();
    _noWifiText->setText(_assets->getNoWifiErrorText());
}

void BoardInfoView::playExitWifiErrorAnimation()
{
    _noticeSequence->stop();
    _armature->play("wifi_no_signal_exit");
    _noWifiText->clearText();
}

} // namespace lunko
