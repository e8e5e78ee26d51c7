#include "library/modules/boardvalidation/BoardValidationViewController.h"

namespace lunko {

BoardValidationViewController::BoardValidationViewController(const Ref<IBoardValidationView>& view,
                                                             Ref<IAnalyticsService> analytics, Ref<ISettings> settings,
                                                             Ref<IDoYouHaveBoardView> questionPage,
                                                             Ref<IBoardInfoView> infoPage,
                                                             const Ref<ISoundMixer>& soundMixer)
    : ViewController(view), _view(view), _analytics(std::move(analytics)), _settings(std::move(settings)),
      _questionPage(std::move(questionPage)), _infoPage(std::move(infoPage)),
      _backgroundMusicPlayer(soundMixer->backgroundMusicPlayer())
{
    _view->playerErrorEvent().set({this, &BoardValidationViewController::onPlayerError});
    _questionPage->haveBoardEvent().set({this, &BoardValidationViewController::onHaveBoard});
    _questionPage->noBoardEvent().set({this, &BoardValidationViewController::onNoBoard});
    setModeVideoHandler({this, &BoardValidationViewController::onModeVideoSelected});
}

void BoardValidationViewController::setModeVideoHandler(const Handler<const std::string&>& handler)
{
    _infoPage->createSelectedEvent().set(handler);
    _infoPage->gamesSelectedEvent().set(handler);
    _infoPage->storiesSelectedEvent().set(handler);
    _infoPage->youtubeModeSelectedEvent().set(handler);
}

void BoardValidationViewController::start()
{
    _analytics->openScreen("Board Validation");
    _view->viewReadyEvent().set({this, &BoardValidationViewController::onViewReady});
    _view->loadView();
}

void BoardValidationViewController::onViewReady()
{
    _questionPage->startView(_view->boardValidatedArmature(), _view->assets());
}

void BoardValidationViewController::onHaveBoard()
{
    _analytics->addEvent("BoardValidation.HasBoard");
    // The page lingers while the content is checked, and must not bring a video up over what follows.
    _questionPage->haveBoardEvent().remove();
    _questionPage->noBoardEvent().remove();
    setModeVideoHandler(nullptr);
    _view->stopVideo();

    _settings->setBoardValidatedPassed(true);
    _boardValidatedEvent.invoke();
}

void BoardValidationViewController::onNoBoard()
{
    _analytics->addEvent("BoardValidation.NoBoard");
    _questionPage->noBoardEvent().remove();
    _backgroundMusicPlayer->stop();
    _infoPage->startView(_view->boardValidatedArmature(), _view->assets());
}

void BoardValidationViewController::onModeVideoSelected(const std::string& link)
{
    _view->playVideo(link);
    if (std::exchange(_isPlayerError, false))
        _infoPage->playExitWifiErrorAnimation();
}

void BoardValidationViewController::onPlayerError()
{
    _isPlayerError = true;
    _infoPage->playEnterWifiErrorAnimation();
}

void BoardValidationViewController::onDestroy()
{
    _questionPage->destroy();
    _infoPage->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
