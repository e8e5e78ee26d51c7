/*
 * Shows a download as a ball rolling along a bar, with a percentage, a changing text and a game to
 * pass the time. `presentScreen` loads the assets, their arrival builds the screen, and the end of
 * its entrance starts the game and is announced. Arriving files are gathered into at most twenty
 * steps, each moving ball, label and bar together. An error leads to a retry offer, and the finish
 * to an exit offer. Progress and errors touch parts that exist only once the assets have arrived.
 */
#include "library/modules/download/DownloadModeMainView.h"

#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/dependencies/layout/ReadingOrder.h"
#include "library/dependencies/layout/TouchHelper.h"

namespace lunko {
namespace {

constexpr int STEPS = 20;
constexpr int BAR_LENGTH = 1162;
// The division drops the remainder: 1162 / 20 gives 58, so twenty steps cover 1160 of the bar's
// 1162 units.
constexpr int STEP_WIDTH = BAR_LENGTH / STEPS;
constexpr Seconds STEP_DURATION = 1;
constexpr Point BALL_START{443, 550};
constexpr Point PERCENT_LABEL_START{-90, -90};

} // namespace

DownloadModeMainView::DownloadModeMainView(Ref<IDownloadModeAssets> assets,
                                           Ref<LocalizedTextFieldFactory> textFieldFactory,
                                           Ref<IAnalyticsService> analytics, Ref<IToyManager> toyManager)
    : _assets(addResourceToDestroy(std::move(assets))), _textFieldFactory(std::move(textFieldFactory)),
      _analytics(std::move(analytics)), _toyManager(std::move(toyManager))
{
    // Registered once for the view's life; `takeRetryOffer` ignores presses while no offer stands.
    _toyManager->addButtonEventListener({this, [] {}}, {this, &DownloadModeMainView::takeRetryOffer});
}

void DownloadModeMainView::presentScreen()
{
    _assets->assetsReadyEvent().set({this, &DownloadModeMainView::onAssetsReady});
    _assets->beginLoad();
}

void DownloadModeMainView::onAssetsReady()
{
    _screen = addResourceToDestroy(_assets->getPooledArmature("download_screen"));
    addChild(_screen->display());
    _game = addResourceToDestroy(make<downloadgame::DownloadGameView>(_screen, *_assets, _soundPlayer));

    _downloadingUi = addResourceToDestroy(make<SimpleArmature>(_screen->child("downloading_ui")));
    _ball = _downloadingUi->child("loader");
    // Must come before the texts and the ball are placed, since both add `_progressStart` to their
    // positions.
    placeProgressStart();
    addTexts();
    _ball->setPosition(BALL_START.x + _progressStart, BALL_START.y);
    // The ball takes touches only while a retry is offered; `offerRetry` turns them on and
    // `withdrawRetry` off.
    _ball->setTouchable(false);
    _ball->setUsesHandCursor(true);
    _ball->touched.add({this, &DownloadModeMainView::onBallTouch});

    _screen->play("screen_in", {this, &DownloadModeMainView::onEnterComplete});
    _downloadingUi->play("enter_downloading", {this, [this] {
                                                   _percentLabel->setVisible(true);
                                                   _downloadingUi->play("downloading");
                                               }});
    addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_screen, "v_btn"))
        ->buttonUpEvent()
        .set({this, &DownloadModeMainView::onExitButtonUp});
}

void DownloadModeMainView::placeProgressStart()
{
    // In a language written right to left the bar fills from its right end, the ball rolls to the left, and the found
    // pairs count from the right.
    const bool isRightToLeft = _assets->isRightToLeft();
    const Ref<Armature> bar = _downloadingUi->child("growing_bar");
    runInReadingDirection(*bar, isRightToLeft);
    runInReadingDirection(*_ball->bone("ball"), isRightToLeft);
    runInReadingDirection(*_screen->bone("score"), isRightToLeft);
    if (isRightToLeft) {
        bar->setPosition(BAR_LENGTH, 0);
        _progressStart = BAR_LENGTH;
    }
    // The sign carries the direction, so `takeStep` needs no case of its own. Right to left, the
    // ball starts at 443 + 1162 = 1605 and its first step takes it to 1547; left to right, it goes
    // from 443 to 501.
    _stepWidth = isRightToLeft ? -STEP_WIDTH : STEP_WIDTH;
}

void DownloadModeMainView::addTexts()
{
    // Gives the named bone an empty sprite as its display, so that a text put into it goes where
    // the bone goes.
    const auto containerOn = [this](std::string_view boneName) {
        const auto container = addResourceToDestroy(make<Sprite>());
        _downloadingUi->bone(boneName)->setDisplay(container);
        return container;
    };

    _bottomText = addResourceToDestroy(_textFieldFactory->create(
        {.width = 1200, .height = 200, .fontSize = 45, .fontColor = LocalizedTextField::COLOR_BLUE}));
    _bottomText->addUI(*containerOn("msg"), 0, -20);

    const TextFormat format{.size = 37, .color = LocalizedTextField::COLOR_BLUE, .align = TextAlign::Center};
    _percentLabel =
        containerOn("count")->addChild(make<TextField>(200, 150, "1%", format, TextField::VerticalAlign::Center));
    _percentLabel->setPosition(PERCENT_LABEL_START.x + _progressStart, PERCENT_LABEL_START.y);
    _percentLabel->setVisible(false);
}

void DownloadModeMainView::onEnterComplete()
{
    showNextItem();
    _game->start();
    _enterAnimationsCompleteEvent.invoke();
}

void DownloadModeMainView::setTotalFilesToDownload(int numOfFilesToDownload)
{
    // Rounds to the nearest whole number of files: 109 files make 119 / 20 = 5 a step, 110 make 6.
    // Fewer than ten make 0, with which `showProgress` takes no steps.
    _filesPerStep = (numOfFilesToDownload + STEPS / 2) / STEPS;
    _downloadedCount = 0;
}

void DownloadModeMainView::showProgress()
{
    ++_downloadedCount;
    // The first test also keeps the remainder from dividing by zero. The last one matters when
    // rounding down leaves files over: 109 files at 5 a step reach the twentieth step at file 100,
    // and the other nine move nothing.
    if (_filesPerStep > 0 && _downloadedCount % _filesPerStep == 0 && _stepsTaken < STEPS)
        takeStep();
}

void DownloadModeMainView::takeStep()
{
    ++_stepsTaken;
    // Measured from the start and not from where the ball is now, so a step that cuts short the
    // tween of the one before loses no distance.
    const int offset = _progressStart + _stepsTaken * _stepWidth;
    _ballTween.cancel();
    _ballTween = Tween::start(this, _ball, STEP_DURATION, {.x = BALL_START.x + offset});
    _percentLabelTween.cancel();
    _percentLabelTween = Tween::start(this, _percentLabel, STEP_DURATION, {.x = PERCENT_LABEL_START.x + offset});

    // Runs from 5 to 100 in fives. The same number names the bar's animation, such as `_5` for the
    // first step, so a change to `STEPS` needs animations to match.
    const std::string percentage = std::to_string(_stepsTaken * 100 / STEPS);
    _percentLabel->setText(percentage + "%");
    showNextItem();
    _downloadingUi->child("growing_bar")->play("_" + percentage);
    _analytics->addEvent("Download.Progress", {{"percentage", percentage}});
}

void DownloadModeMainView::showNextItem()
{
    // Kept because asking the assets again would use up another label; `withdrawRetry` can then
    // bring back the text that the error replaced.
    _lastItemLabel = _assets->getDownloadingItemText();
    showCurrentItem();
}

void DownloadModeMainView::showCurrentItem()
{
    _bottomText->setText(_assets->getDownloadText() + " " + _lastItemLabel);
}

void DownloadModeMainView::showError()
{
    _ball->play("error");
    _bottomText->setText(_assets->getCheckInternetConnectionText());
    _retryTimer.start();
}

void DownloadModeMainView::offerRetry()
{
    // The offer asks for the board's button. A board's presses reach the application only once it has been looked for,
    // which the start otherwise does after the download.
    if (!std::exchange(_isBoardLookedFor, true))
        _toyManager->connect();
    _isRetryOffered = true;
    _ball->setTouchable(true);
    _ball->play("retry");
    _bottomText->setText(_assets->getCheckInternetConnectionText() + "\n" + _assets->getRetryText());
}

void DownloadModeMainView::withdrawRetry()
{
    _retryTimer.stop();
    _isRetryOffered = false;
    _ball->setTouchable(false);
    _ball->play("idle");
    showCurrentItem();
}

void DownloadModeMainView::onBallTouch(const TouchEvent& touch)
{
    // A second finger's touch may end here after the first has taken the offer.
    if (TouchHelper::isTouchEnded(touch, *_ball))
        takeRetryOffer();
}

void DownloadModeMainView::takeRetryOffer()
{
    // The ball and the board's button both end up here. Whichever comes first clears the flag, so
    // the event is sent once for each offer.
    if (!_isRetryOffered)
        return;
    // Withdrawn before the event is sent: if the listener's retry fails at once and calls
    // `showError`, the new error's text and timer must not be wiped out by this withdrawal.
    withdrawRetry();
    _retryButtonEvent.invoke();
}

void DownloadModeMainView::playDownloadFinishAnimations()
{
    // The game plays on the screen's own armature, and would replace the finish or the exit with its next picture.
    destroyAndReset(_game);
    _screen->stop();
    _screen->play("download_finish");
    _isExitOffered = true;
}

void DownloadModeMainView::onExitButtonUp()
{
    // The button is on the screen from the beginning, but a press counts only after the finish.
    // The exchange uses the offer up, so a second press cannot start the exit animation over.
    if (std::exchange(_isExitOffered, false))
        _screen->play("screen_out", {this, [this] { _exitAnimationCompleteEvent.invoke(); }});
}

} // namespace lunko
