/*
 * Builds the menu that offers recording or watching, and reports the choice once the menu has
 * gone. The assets' ready event leads to `build`, which makes the armature and both buttons, says
 * that the view is ready and starts the entrance. A release runs `exitSelectMenu`, which plays the
 * exit, unloads and then invokes the event of the button chosen.
 */
#include "library/modules/createmode/selectmenu/CreateSelectMenuView.h"

#include "library/util/ArrayShuffler.h"
#include "library/util/Ensure.h"

namespace lunko {

CreateSelectMenuView::CreateSelectMenuView(Ref<IBoardSet> boardSet, Ref<ICreateSelectMenuAssets> assets)
    : _assets(addResourceToDestroy(std::move(assets))), _boardSet(std::move(boardSet))
{
    _assets->selectAssetsSubsetReadyEvent().set({this, &CreateSelectMenuView::build});
}

void CreateSelectMenuView::setSoundManager(ISoundManager& soundManager)
{
    _effectsSoundPlayer = soundManager.newSoundPlayer();
    _narrationsSoundPlayer = soundManager.newSoundPlayer();
}

void CreateSelectMenuView::build()
{
    Ensure::isNotNull(_effectsSoundPlayer, "SoundPlayer was not provided");
    _selectMenuArmature =
        _temporaryAssetsDestroyableList.add(_assets->selectAssetsSubset()->getPooledArmature("create_select"));
    addChild(_selectMenuArmature->display());

    _selectMenuAnimCtrl = _temporaryAssetsDestroyableList.add(make<AnimationSequenceController>(
        _selectMenuArmature, AnimationSequence{"enter", "idle"}, _effectsSoundPlayer));
    _selectMenuAnimCtrl->setSoundForAnimation(_assets->getSelectEnterSound(), "enter");
    _recordButton = buildButton("replay", {this, &CreateSelectMenuView::onRecordButtonUp});
    _watchButton = buildButton("watch", {this, &CreateSelectMenuView::onWatchButtonUp});

    _viewReadyEvent.invoke();
    enterSelectMenu();
}

// Derives the bone and the animations from one name: "watch" gives the bone "watch_bt" and the
// looks "watch_down", "watch_up" and "watch_blink".
Ref<DragonButton> CreateSelectMenuView::buildButton(const std::string& name, Handler<std::optional<int>> onUp)
{
    const ButtonAnimations looks{.down = name + "_down", .up = name + "_up", .blink = name + "_blink"};
    const auto button = DragonButtonFactory::createButtonWithBone(_selectMenuArmature, name + "_bt", looks);
    button->buttonUpEvent().set(std::move(onUp));
    return _temporaryAssetsDestroyableList.add(button);
}

void CreateSelectMenuView::enterSelectMenu()
{
    _selectMenuAnimCtrl->playAnimationSequence();
    popOneFigure();
}

// Leaves one figure's bone in the armature and removes the others. The index steps on through a
// list shuffled anew each time: with three figures it goes 0, 1, 2, 0. The board set must have a
// figure, since the index is taken modulo their count.
void CreateSelectMenuView::popOneFigure()
{
    const std::vector<std::string> aliases = ArrayShuffler::shuffleVectorOfStrings(_boardSet->figuresAliases());
    _figureAliasIndex = (_figureAliasIndex + 1) % static_cast<int>(aliases.size());

    Armature& menu = *_selectMenuArmature->armature();
    for (const std::string& alias : aliases)
        if (alias != aliases[_figureAliasIndex])
            menu.removeBone(menu.bone(substitute("{0}_poping", alias)));
}

// `choice` is held by reference until the animation ends, so it must be an event that lives as
// long as the view.
void CreateSelectMenuView::exitSelectMenu(SingleEvent<>& choice)
{
    // A second finger may have been on the other button already.
    const Ref<Sprite> display = _selectMenuArmature->display();
    // Touch is switched off just below, so an untouchable display means that an exit is already
    // under way.
    if (!display->isTouchable())
        return;

    display->setTouchable(false);
    _selectMenuAnimCtrl->stop();
    _effectsSoundPlayer->playSound(_assets->getSelectExitSound());
    _selectMenuArmature->play("exit", {this, [this, &choice] {
                                           // Unloads before the event, so that a handler may show
                                           // the menu again.
                                           unload();
                                           choice.invoke();
                                       }});
}

void CreateSelectMenuView::unload()
{
    _temporaryAssetsDestroyableList.destroy();
    _assets->destroyAssetsSubset();
}

void CreateSelectMenuView::onDestroy()
{
    unload();
    View::onDestroy();
}

} // namespace lunko
