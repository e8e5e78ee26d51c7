/*
 * Shows a hint armature for a placed figure and plays spoken invitations between hints. Loading
 * builds the armature, its animation controllers and the invitation player, and the play methods
 * depend on all of them. Entering silences the invitations and starts the figure's narration;
 * exiting ends the narration and restarts the invitations.
 */
#include "library/figurelocationselection/FigureLocationSelectionView.h"

#include "library/util/Text.h"
#include "runtime/core/Error.h"

namespace lunko {
namespace {

constexpr Milliseconds FIRST_INVITE_DELAY = 10000;
constexpr const char* NOT_OVERRIDDEN = "Override in the derived class";

} // namespace

FigureLocationSelectionView::FigureLocationSelectionView(Ref<IFigureLocationSelectionAssets> assets,
                                                         std::string selectionArmatureName, Ref<IBoardSet> aliases)
    : _assets(addResourceToDestroy(std::move(assets))), _selectionArmatureName(std::move(selectionArmatureName)),
      _boardSet(std::move(aliases))
{}

void FigureLocationSelectionView::startLoading()
{
    // The handler is set before loading begins, so that even a load that completes at once is
    // noticed.
    _assets->assetsReadyEvent().set({this, &FigureLocationSelectionView::onAssetsReady});
    _assets->beginLoad();
}

void FigureLocationSelectionView::onAssetsReady()
{
    _hint = addResourceToDestroy(_assets->getPooledArmature(_selectionArmatureName));
    addChild(_hint->display())->setVisible(false);

    _animations = addResourceToDestroy(make<AnimationController>(_hint, _soundPlayer));
    _enterSequence = addResourceToDestroy(
        make<AnimationSequenceController>(_hint, AnimationSequence{"enter", "idle"}, _soundPlayer));
    _enterSequence->animationSequenceCompleteEvent().set({this, [this] { _enterAnimationsCompleteEvent.invoke(); }});

    _soundStartNew = _assets->getSoundStartNewGame();
    // The invitation player keeps the sound player it is given here, so one set on the view later
    // would not reach it.
    _invites =
        addResourceToDestroy(make<TimedSoundPlayer>(_soundPlayer, _assets->getSoundInvites(), FIRST_INVITE_DELAY));
    // Raised last, because a listener may start the invitations, which needs `_invites`.
    _assetsReadyEvent.invoke();
}

void FigureLocationSelectionView::startInviteSoundPlayer()
{
    _invites->delayFirstSound();
    _invites->restart();
}

void FigureLocationSelectionView::stopPlayer()
{
    // Either can be null: `_invites` until the assets are ready, `_options` until a figure with
    // narration has entered.
    if (_invites)
        _invites->stop();
    if (_options)
        _options->stop();
}

void FigureLocationSelectionView::playEnterAnimations(const std::string& figureAlias,
                                                      const std::optional<std::string>& availableLocation)
{
    stopPlayer();
    if (const std::optional<FigureOptionsSounds> sounds = _assets->getOptionsForFigure(figureAlias))
        _options = make<FigureOptionsSoundPlayer>(_optionsSoundPlayer, *sounds);

    for (const std::string& alias : _boardSet->figuresAliases()) {
        // For the figure "fox" only the bone "fox_story_icon" is shown. An empty
        // `availableLocation` equals no alias, so every location bone is then hidden.
        _hint->bone(substitute(BONE_NAME_TEMPLATE, alias))->setVisible(alias == figureAlias);
        for (const std::string& location : _boardSet->locationsAliases())
            _hint->bone(substitute(LOCATION_BONE_NAME_TEMPLATE, alias, location))
                ->setVisible(location == availableLocation);
    }
    _enterSequence->playAnimationSequence();
    _hint->display()->setVisible(true);
}

void FigureLocationSelectionView::playExitAnimation()
{
    _animations->play("exit", {this, [this] { _exitAnimationsCompleteEvent.invoke(); }});
    // Destroying the options player also stops its sound and its timer.
    destroyAndReset(_options);
    _invites->restart();
}

std::string FigureLocationSelectionView::animationButtonFigureUpTemplate() const
{
    throw Error(NOT_OVERRIDDEN);
}

std::string FigureLocationSelectionView::animationButtonFigureDownTemplate() const
{
    throw Error(NOT_OVERRIDDEN);
}

void FigureLocationSelectionView::onDestroy()
{
    // This player is made anew for a figure and not registered as a resource, so it has to be
    // destroyed here.
    destroyAndReset(_options);
    View::onDestroy();
}

} // namespace lunko
