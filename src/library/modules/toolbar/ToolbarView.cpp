/*
 * Shows the mode buttons for the length of an animation and reports which one was touched. Loading
 * starts in the constructor; an enter that comes before the assets are ready is only remembered in
 * _isOffered, and onAssetsReady carries it out. A touch goes through onModeButtonUp, which ends by
 * playing "exit" with the chosen mode's narration. The end of either animation is reported by the
 * same event.
 */
#include "library/modules/toolbar/ToolbarView.h"

#include "library/dependencies/armatures/DragonButton.h"

namespace lunko {

ToolbarView::ToolbarView(Ref<IToolbarAssets> assets, Ref<IModeViewControllerSettings> modeSettings)
    : _assets(addResourceToDestroy(std::move(assets))), _modeSettings(std::move(modeSettings))
{
    _assets->assetsReadyEvent().set({this, &ToolbarView::onAssetsReady});
    _assets->beginLoad();
}

void ToolbarView::onAssetsReady()
{
    _toolbar = addResourceToDestroy(_assets->getPooledArmature("modes_selection_toolbar"));
    // The sound player is handed over here, so initPlayers has to come before the assets are
    // ready.
    _animations = addResourceToDestroy(make<AnimationController>(_toolbar, _soundPlayer));
    _animations->setSoundForAnimation(_assets->toolbarEnterSound(), "enter");

    addModeButton("stories_idle", _modeSettings->storiesModeIndex(), _assets->toolbarStoriesSound());
    addModeButton("games_idle", _modeSettings->gamesModeIndex(), _assets->toolbarGamesSound());
    addModeButton("create_idle", _modeSettings->createModeIndex(), _assets->toolbarCreateSound());
    addModeButton("videos_idle", _modeSettings->youtubeModeIndex(), _assets->toolbarVideosSound());

    addChild(_toolbar->display());
    _toolbar->armature()->animationCompleted.add({this, [this] { _toolbarAnimationEndedEvent.invoke(); }});
    _isOffered ? enter() : hide();
}

void ToolbarView::addModeButton(std::string_view boneName, int modeIndex, Ref<Sound> narration)
{
    const ButtonAnimations looks{.blink = std::nullopt, .disable = std::nullopt};
    addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_toolbar, boneName, looks, modeIndex))
        ->buttonUpEvent()
        .set({this, &ToolbarView::onModeButtonUp});
    // Keyed by the index the button reports, so a touch finds its narration.
    _modeNarrations[modeIndex] = std::move(narration);
}

void ToolbarView::enter()
{
    _isOffered = true;
    if (!_toolbar)
        return;
    _toolbar->display()->setVisible(true);
    _animations->play("enter");
}

void ToolbarView::hide()
{
    if (_toolbar)
        _toolbar->display()->setVisible(false);
}

void ToolbarView::cancel()
{
    _isOffered = false;
    if (!_toolbar)
        return;
    // A toolbar that is away must not flash up only to leave again.
    if (!_toolbar->armature()->isPlaying())
        hide();
    exit();
}

void ToolbarView::onModeButtonUp(std::optional<int> modeIndex)
{
    // After cancel the buttons can still be in sight while "exit" plays, so their touches are
    // dropped here.
    if (!_isOffered)
        return;
    // Comes before exit, so that the listener already knows of the choice when the animation's end
    // is reported.
    _modeSelectedEvent.invoke(modeIndex.value());
    _selectedModeNarration = _modeNarrations.at(*modeIndex);
    exit();
}

void ToolbarView::exit()
{
    _animations->setSoundForAnimation(_selectedModeNarration, "exit");
    _animations->play("exit");
}

} // namespace lunko
