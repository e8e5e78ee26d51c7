#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

class IGamesModeSwitcherAssets : public virtual IAssets {};

/// Holds the button that leads back to the games. The selection and the game are presented beneath it.
class IGamesModeSwitcherView : public virtual IView {
public:
    virtual void enterGamesButton() = 0;
    virtual void exitGamesButton() = 0;
    /// Only between the two.
    virtual SingleEvent<>& gamesButtonUpEvent() = 0;
};

class GamesModeSwitcherView final : public View, public IGamesModeSwitcherView {
public:
    explicit GamesModeSwitcherView(Ref<IGamesModeSwitcherAssets> assets);

    void enterGamesButton() override;
    void exitGamesButton() override;
    SingleEvent<>& gamesButtonUpEvent() override { return _gamesButtonUpEvent; }

private:
    void onAssetsReady();

    Ref<IGamesModeSwitcherAssets> _assets;
    Ref<PooledArmature> _armature;
    Ref<AnimationSequenceController> _enterSequence;
    Ref<AnimationController> _animations;
    Ref<DragonButton> _button;
    SingleEvent<> _gamesButtonUpEvent;
};

} // namespace lunko
