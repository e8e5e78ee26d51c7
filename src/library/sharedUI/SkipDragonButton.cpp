/*
 * Runs an animated button whose armature arrives some time after construction. The wish to enter
 * is kept in a flag, which onAssetsReady carries out once the animations exist.
 */
#include "library/sharedUI/SkipDragonButton.h"

namespace lunko {

SkipDragonButton::SkipDragonButton(Ref<ISkipDragonButtonAssets> assets)
    : _assets(_resources.add(std::move(assets))), _display(_resources.add(make<Sprite>()))
{
    _assets->assetsReadyEvent().set({this, &SkipDragonButton::onAssetsReady});
    _assets->beginLoad();
}

void SkipDragonButton::onAssetsReady()
{
    const Ref<PooledArmature> armature = _resources.add(_assets->getPooledArmature("x_bt_ui"));
    _display->addChild(armature->display());
    _enterSequence = _resources.add(make<AnimationSequenceController>(armature, AnimationSequence{"enter", "idle"}));
    _exitController = _resources.add(make<AnimationController>(armature));

    const auto button = _resources.add(DragonButtonFactory::createButtonWithBone(armature, "x_bt", swappedLooks()));
    button->buttonUpEvent().set({this, [this] { _buttonUpEvent.invoke(); }});
    // Makes up for an enterButton call that came before the assets and could only set the flag.
    if (_entersWhenReady)
        enterButton();
}

void SkipDragonButton::enterButton()
{
    _entersWhenReady = true;
    if (_enterSequence)
        _enterSequence->playAnimationSequence();
}

void SkipDragonButton::exitButton()
{
    // Also cancels an entrance that still waits for the assets, so the button does not come in
    // when they arrive.
    _entersWhenReady = false;
    if (_exitController)
        _exitController->play("exit");
}

void SkipDragonButton::onDestroy()
{
    _buttonUpEvent.remove();
    _resources.destroy();
    // Cleared so that a later enterButton or exitButton finds null and does not play on a
    // destroyed controller.
    _enterSequence.reset();
    _exitController.reset();
}

} // namespace lunko
