/*
 * Shows and hides the button that leads out of a game. Loading starts in the constructor, and
 * onAssetsReady builds the armature, its animations and the button, so enterGamesButton and
 * exitGamesButton need the assets to be ready.
 */
#include "library/modules/gamesmode/GamesModeSwitcherView.h"

namespace lunko {

GamesModeSwitcherView::GamesModeSwitcherView(Ref<IGamesModeSwitcherAssets> assets)
    : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->assetsReadyEvent().set({this, &GamesModeSwitcherView::onAssetsReady});
    _assets->beginLoad();
}

void GamesModeSwitcherView::onAssetsReady()
{
    _armature = addResourceToDestroy(_assets->getPooledArmature("games_bt_ui"));
    _armature->play("zero");
    _enterSequence =
        addResourceToDestroy(make<AnimationSequenceController>(_armature, AnimationSequence{"enter", "idle"}));
    _animations = addResourceToDestroy(make<AnimationController>(_armature));
    _button = addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_armature, "menu_bt"));
}

void GamesModeSwitcherView::enterGamesButton()
{
    addChild(_armature->display());
    _enterSequence->playAnimationSequence();
    _button->buttonUpEvent().set({this, [this] { _gamesButtonUpEvent.invoke(); }});
}

void GamesModeSwitcherView::exitGamesButton()
{
    // The handler goes first, so a press during the exit animation has no effect.
    _button->buttonUpEvent().remove();
    _animations->play("exit");
}

} // namespace lunko
