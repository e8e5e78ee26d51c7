/*
 * Shows the connection screen: an invitation, then up to two failure animations, or a success
 * animation when a board connects. start loads the assets; onAssetsReady then builds the
 * animations, tells the owner, starts the timer and adds the labels. Two controllers drive the
 * same armature, _waitingSequence for the invitation and _animations for the outcome, so the
 * sequence is stopped before an outcome is played.
 */
#include "library/modules/toymanagement/ToyManagementView.h"

#include "library/dependencies/armatures/DragonLabel.h"
#include "runtime/display/Touch.h"

namespace lunko {
namespace {

// In the order of the timer's ticks. The length is also its repeat count, so a third name would
// bring a third tick; its sound, if any, is to be set in createAnimations.
constexpr std::array FAILURE_ANIMATIONS{"failed1", "failed2"};

} // namespace

ToyManagementView::ToyManagementView(Ref<IToyManagementAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory)
    : _assets(addResourceToDestroy(std::move(assets))), _textFieldFactory(std::move(textFieldFactory)),
      _noConnectionTimer(NO_CONNECTION_DELAY_IN_MS, std::ssize(FAILURE_ANIMATIONS),
                         {this, &ToyManagementView::showNextFailure})
{}

void ToyManagementView::start()
{
    _assets->assetsReadyEvent().set({this, &ToyManagementView::onAssetsReady});
    _assets->beginLoad();
}

void ToyManagementView::onAssetsReady()
{
    const Ref<PooledArmature> armature = addResourceToDestroy(_assets->getPooledArmature(TOY_MANAGEMENT_ARMATURE_NAME));
    addChild(armature->display());
    // Both controllers must exist before viewReadyEvent, whose handler may start the waiting
    // sequence at once.
    createAnimations(armature);
    _viewReadyEvent.invoke();
    _noConnectionTimer.start();
    createLabels(armature);
    armature->bone(BOARD_BUTTON_BONE_NAME)->display()->touched.add({this, &ToyManagementView::onBoardButtonTouch});
}

void ToyManagementView::createAnimations(const Ref<IArmature>& armature)
{
    _animations = addResourceToDestroy(make<AnimationController>(armature, _soundPlayer));
    _animations->setSoundForAnimation(_assets->getFailed1Sound(), "failed1");
    _animations->setSoundForAnimation(_assets->getFailed2Sound(), "failed2");
    _animations->setSoundForAnimation(_assets->getSuccessSound(), "success");

    _waitingSequence = addResourceToDestroy(make<AnimationSequenceController>(
        armature, AnimationSequence{"enter", "click", "waiting_connection"}, _soundPlayer));
    // Only the first two steps are given a sound; "waiting_connection" gets none.
    _waitingSequence->setSoundForAnimation(_assets->getEnterSound(), "enter");
    _waitingSequence->setSoundForAnimation(_assets->getClickSound(), "click");
}

void ToyManagementView::createLabels(const Ref<IArmature>& armature)
{
    const TextFieldStyle hint{.width = 500, .height = 300, .fontSize = 40, .fontName = "Arial"};
    const TextFieldStyle headline{.width = 1000, .height = 300, .fontSize = 52, .fontName = "Arial"};
    const TextFieldStyle check{.width = 1000,
                               .height = 200,
                               .fontSize = 40,
                               .alignment = TextAlign::Left,
                               .fontName = "Arial",
                               .centerPivot = false};
    const auto label = [&](const char* bone, const std::optional<std::string>& text, const TextFieldStyle& style) {
        // The label is handed over for destruction with the view and not kept, since it is not
        // touched again.
        addResourceToDestroy(make<DragonLabel>(armature, bone, *_textFieldFactory, text, style));
    };

    label("text_1", _assets->getClickToConnectText1(), hint);
    label("text_2", _assets->getClickToConnectText2(), hint);
    label("text_3", _assets->getWaitConnectionText(), headline);
    label("text_4", _assets->getConnectionSucceededText(), headline);
    label("text_5", _assets->getConnectionFailedText(), headline);
    label("text_6", _assets->getBoardNotIdentifiedText(), headline);
    label("text_7", _assets->getBoardNotIdentifiedText1(), check);
    label("text_8", _assets->getBoardNotIdentifiedText2(), check);
    label("text_9", _assets->getBoardNotIdentifiedText3(), check);
    label("text_10", _assets->getBoardNotIdentifiedText4(), check);
}

void ToyManagementView::showNextFailure()
{
    // Set at the first tick, so "failed1" comes 30 s after the timer's start and "failed2" 10 s
    // later, at 40 s.
    _noConnectionTimer.setDelay(NO_CONNECTION_SECOND_DELAY_IN_MS);
    _waitingSequence->stop();
    // The count includes the current tick: 1 gives index 0, "failed1", and 2 gives index 1,
    // "failed2".
    _animations->play(FAILURE_ANIMATIONS.at(_noConnectionTimer.currentCount() - 1));
}

void ToyManagementView::showConnectedAnimation(Handler<> onComplete)
{
    // Stopped first, or a failure could still replace the success animation.
    _noConnectionTimer.stop();
    _waitingSequence->stop();
    _animations->play("success", std::move(onComplete));
}

void ToyManagementView::onBoardButtonTouch(const TouchEvent& touch)
{
    // A touch passes through several phases; only its start plays the narration, so one touch is
    // heard once.
    if (touch.phase == TouchPhase::Began)
        _narrationSoundPlayer->playSound(_assets->getBlueButtonNarrationSound());
}

} // namespace lunko
