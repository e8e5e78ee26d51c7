/*
 * Loads the armature for the pages and drives the video player. The armature exists once the
 * assets are ready, the player once `init` has run, so the two have separate preconditions. A
 * player error hides the window before it is passed on.
 */
#include "library/modules/boardvalidation/BoardValidationView.h"

#include "library/dependencies/video/youtube/YoutubePlayer.h"

namespace lunko {
namespace {

// Takes what follows the last mark, so a link ending in "watch?v=about-games" gives "about-games";
// a link without the mark is returned whole.
std::string videoIdOf(const std::string& link)
{
    constexpr std::string_view MARK = "watch?v=";
    const std::size_t mark = link.rfind(MARK);
    return mark == std::string::npos ? link : link.substr(mark + MARK.size());
}

} // namespace

BoardValidationView::BoardValidationView(Ref<IBoardValidationAssets> assets, Ref<CoordinateSystem> coordinateSystem)
    : _assets(addResourceToDestroy(std::move(assets))), _coordinateSystem(std::move(coordinateSystem))
{}

void BoardValidationView::init()
{
    _player = addResourceToDestroy(make<YoutubePlayer>(482, 110, 1090, 613, _coordinateSystem));
    _player->playerErrorEvent().set({this, &BoardValidationView::onPlayerError});
}

void BoardValidationView::loadView()
{
    _assets->assetsReadyEvent().set({this, &BoardValidationView::onAssetsReady});
    _assets->beginLoad();
}

void BoardValidationView::onAssetsReady()
{
    _armature = addResourceToDestroy(_assets->getPooledArmature("do_you_have_board_page"));
    addChild(_armature->display());
    // Comes last, so that a listener finds the armature in place.
    _viewReadyEvent.invoke();
}

void BoardValidationView::playVideo(const std::string& link)
{
    // Ends a video that may still be playing before the next one loads.
    _player->stop();
    _player->loadAndPlay(videoIdOf(link));
    _player->showPlayer();
}

void BoardValidationView::stopVideo()
{
    _player->stop();
    _player->hidePlayer();
}

void BoardValidationView::onPlayerError()
{
    _player->hidePlayer();
    _playerErrorEvent.invoke();
}

} // namespace lunko
