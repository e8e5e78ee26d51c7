/*
 * Leads the Video Room from the start to the exit. The stage enters once both the assets are ready
 * and start has been called; from the end of that entry, figures placed or lifted go to the
 * selection logic. Its callbacks play the figure's entry, then ask for the playlist, whose arrival
 * shows the player and starts a video. When a figure leaves, the request is aborted and the player
 * is stopped and hidden. The same abort runs on exit and on destruction, so a late answer does not
 * act on a room that has been left.
 */
#include "library/modules/youtubemode/YouTubeModeViewController.h"

#include "library/settingsandservices/logging/LogManager.h"

#include <algorithm>

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<YouTubeModeViewController>();

constexpr std::string_view ID_SEPARATOR = "watch?v=";
// One character outside this set is enough for an id to be refused.
constexpr std::string_view ID_CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-";

} // namespace

// The start counter waits for two signals, the assets and start(), in whichever order they come.
// The selection logic gets three handlers: for a figure to bring in, for one that leaves, and for
// an entry that has finished.
YouTubeModeViewController::YouTubeModeViewController(const Ref<IYouTubeModeView>& view,
                                                     Ref<IYouTubePlaylistService> playlistService,
                                                     const Ref<ISoundMixer>& soundMixer,
                                                     Ref<IAnalyticsService> analyticsService,
                                                     const Ref<IBoardSet>& boardSet)
    : ModeViewController(view, boardSet), _view(view), _playlistService(std::move(playlistService)),
      _soundManager(soundMixer->newSoundManager()), _analyticsService(std::move(analyticsService)),
      _startCounter("YouTube mode start", 2, {this, &YouTubeModeViewController::playStage}),
      _selectionLogic(make<FigureLocationSelectionLogic>(
          *view, [this] { return handleFigureLocation(); }, Handler<>(this, &YouTubeModeViewController::onExiting),
          Handler<>(this, &YouTubeModeViewController::handleFigureEntered)))
{
    // The view makes its sound players as soon as its assets arrive, which may be before start(),
    // so the manager is handed over here.
    _view->setSoundManager(_soundManager);
    _view->addVideoEndedListener({this, &YouTubeModeViewController::playNextVideo});
    _view->assetsReadyEvent().set({this, &YouTubeModeViewController::onAssetsReady});
}

void YouTubeModeViewController::onAssetsReady()
{
    // Assets may count once only. A second ready event would otherwise stand in for start() and
    // release the stage too early.
    _view->assetsReadyEvent().remove();
    _view->addNextButtonListener({this, &YouTubeModeViewController::playNextVideo});
    _view->addPreviousButtonListener({this, &YouTubeModeViewController::playPreviousVideo});
    _startCounter.countDown();
}

void YouTubeModeViewController::start()
{
    ModeViewController::start();
    _startCounter.countDown();
}

void YouTubeModeViewController::playStage()
{
    // The screen takes figures only after the entry has played out.
    _view->playStageAnimations({this, [this] { _isScreenReady = true; }});
}

void YouTubeModeViewController::exit()
{
    // Cleared first, so that figures moved during the exit animation are ignored. The finished
    // event waits for that animation, or follows at once if the stage was never shown.
    _isScreenReady = false;
    _playlistService->abortGetPlaylist();
    ModeViewController::exit();
    _view->playExitAnimation({this, [this] { exitFinishedEvent().invoke(); }});
}

void YouTubeModeViewController::onDestroy()
{
    // Aborting also takes this controller's handlers out of reach of a pending answer before its
    // members are torn down.
    _playlistService->abortGetPlaylist();
    _selectionLogic->destroy();
    _soundManager->destroy();
    ModeViewController::onDestroy();
}

void YouTubeModeViewController::onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    // A placement made too early is dropped here, not queued, and goes uncounted in the analytics
    // too.
    if (!_isScreenReady)
        return;
    _selectionLogic->onElementAttached(figure, location);
    _analyticsService->addEvent("Youtube.Figure.Attached", {{"figure", figure->alias()}});
}

void YouTubeModeViewController::onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location)
{
    if (_isScreenReady)
        _selectionLogic->onElementDetached(figure, location);
}

bool YouTubeModeViewController::handleFigureLocation()
{
    // Begins the walk in and nothing more. The playlist is asked for in handleFigureEntered, so
    // the player does not cover a figure that is still entering.
    _view->playFigureEnterAnimations(_selectionLogic->currentFigureLocationPair().figure()->alias());
    return false;
}

void YouTubeModeViewController::handleFigureEntered()
{
    LOGGER.debug("figure enter: begin get playlist");
    _playlistService->beginGetPlaylist(*_selectionLogic->currentFigureLocationPair().figure(),
                                       {this, &YouTubeModeViewController::onPlaylistReady},
                                       {this, &YouTubeModeViewController::onPlaylistFailed});
}

void YouTubeModeViewController::onExiting()
{
    // The abort comes before the exit animation; an answer arriving during it would bring the
    // player back.
    _playlistService->abortGetPlaylist();
    _view->playerStop();
    _view->playFigureExitAnimations();
}

void YouTubeModeViewController::onPlaylistReady()
{
    LOGGER.debug("play list ready");
    // The player has to be shown first, because playNextVideo returns at once while it is hidden.
    _view->playerShow();
    playNextVideo();
}

void YouTubeModeViewController::onPlaylistFailed()
{
    LOGGER.debug("failed to load videos list");
    // The player is not shown here, so while it is hidden the buttons do not start videos from the
    // former playlist.
    _view->errorConnection();
}

void YouTubeModeViewController::playNextVideo()
{
    if (!_view->isPlayerShown())
        return;
    LOGGER.debug("getting next video");
    if (!playVideo(_playlistService->getNextVideoUrl()))
        LOGGER.debug("no video url");
}

void YouTubeModeViewController::playPreviousVideo()
{
    // The same check as for the next video: a press while the player is hidden neither plays a
    // video nor moves the place in the playlist.
    if (_view->isPlayerShown())
        playVideo(_playlistService->getPreviousVideoUrl());
}

bool YouTubeModeViewController::playVideo(const std::optional<std::string>& url)
{
    // A missing address is read as an empty one, which gives no id. The player is then left as it
    // was, and the result is false.
    const std::optional<std::string> videoId = extractYoutubeVideoId(url.value_or(""));
    if (videoId)
        _view->playVideo(*videoId);
    return videoId.has_value();
}

std::optional<std::string> YouTubeModeViewController::extractYoutubeVideoId(std::string_view url)
{
    const std::size_t separator = url.rfind(ID_SEPARATOR);
    // With "site/watch?v=abc_1&t=9" the separator is at 5, so the id starts at 5 + 8 = 13 and ends
    // before "&", giving "abc_1". Without a separator the start is 8 - 1 = 7, so "1234567xyz"
    // gives "xyz".
    const std::size_t start = separator == url.npos ? ID_SEPARATOR.size() - 1 : separator + ID_SEPARATOR.size();
    // The start is held to the length because substr throws beyond it. "abc" is cut at 3, not 7,
    // which leaves an empty id and so none.
    const std::string_view rest = url.substr(std::min(start, url.size()));
    const std::string_view id = rest.substr(0, rest.find_first_of("&#"));
    if (id.empty() || id.find_first_not_of(ID_CHARACTERS) != id.npos)
        return std::nullopt;
    return std::string(id);
}

} // namespace lunko
