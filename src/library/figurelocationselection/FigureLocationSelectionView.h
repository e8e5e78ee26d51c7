#pragma once

#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/figurelocationselection/FigureLocationSelectionAssets.h"
#include "library/figurelocationselection/FigureLocationSelectionLogic.h"

namespace lunko {

class IFigureLocationSelectionView : public virtual IView, public virtual IFigureLocationSelectionLogicView {
public:
    /// Stops the invitations and the options narrations.
    virtual void stopPlayer() = 0;
    /// Both players are set before the assets are ready.
    virtual void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    virtual void setFigureOptionsSoundPlayer(Ref<ISoundPlayer> soundPlayer) = 0;
    /// What the guide says.
    virtual const Ref<Sound>& soundStartNew() const = 0;
    /// The first invitation comes ten seconds later.
    virtual void startInviteSoundPlayer() = 0;
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    virtual void startLoading() = 0;

    /// Shows the figure's hint, which points at the location of its story or game.
    virtual void playEnterAnimations(const std::string& figureAlias,
                                     const std::optional<std::string>& availableLocation) = 0;
    /// Takes the hint away, and the invitations begin again.
    virtual void playExitAnimation() = 0;
};

/// Invites the child to put a figure down, and shows a hint for one that stands in the wrong place. Its armature has
/// the animations "enter", "idle" and "exit", which all end, and a bone for each figure that holds one for each
/// location: the figure's hint at that location.
class FigureLocationSelectionView : public View, public virtual IFigureLocationSelectionView {
public:
    static constexpr const char* BONE_NAME_TEMPLATE = "{0}_story_icon";
    /// The figure ({0}) going to a location ({1}).
    static constexpr const char* LOCATION_BONE_NAME_TEMPLATE = "{0}_at_{1}";

    void stopPlayer() override;
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }
    void setFigureOptionsSoundPlayer(Ref<ISoundPlayer> player) override { _optionsSoundPlayer = std::move(player); }
    const Ref<Sound>& soundStartNew() const override { return _soundStartNew; }
    void startInviteSoundPlayer() override;
    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    void startLoading() override;

    void playEnterAnimations(const std::string& figureAlias,
                             const std::optional<std::string>& availableLocation) override;
    void playExitAnimation() override;
    SingleEvent<>& exitAnimationsCompleteEvent() override { return _exitAnimationsCompleteEvent; }
    SingleEvent<>& enterAnimationsCompleteEvent() override { return _enterAnimationsCompleteEvent; }

    const std::string& selectionArmatureName() const { return _selectionArmatureName; }

protected:
    FigureLocationSelectionView(Ref<IFigureLocationSelectionAssets> assets, std::string selectionArmatureName,
                                Ref<IBoardSet> aliases);

    /// Names for a figure ({0}) at a location ({1}). Both throw unless overridden.
    virtual std::string animationButtonFigureUpTemplate() const;
    virtual std::string animationButtonFigureDownTemplate() const;

    void onDestroy() override;

private:
    void onAssetsReady();

    Ref<IFigureLocationSelectionAssets> _assets;
    std::string _selectionArmatureName;
    Ref<IBoardSet> _boardSet;

    Ref<ISoundPlayer> _soundPlayer;
    Ref<ISoundPlayer> _optionsSoundPlayer;
    Ref<Sound> _soundStartNew;
    Ref<TimedSoundPlayer> _invites;
    Ref<FigureOptionsSoundPlayer> _options;

    Ref<PooledArmature> _hint;
    Ref<AnimationController> _animations;
    Ref<AnimationSequenceController> _enterSequence;

    SingleEvent<> _exitAnimationsCompleteEvent;
    SingleEvent<> _enterAnimationsCompleteEvent;
    SingleEvent<> _assetsReadyEvent;
};

} // namespace lunko
