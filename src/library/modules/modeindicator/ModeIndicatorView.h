#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/IAssets.h"

namespace lunko {

/// Holds a mode's icon armature, with the animations "enter", "enter_small_icon" and "idle_small_icon".
class IModeIndicatorAssets : public virtual IAssets {};

/// A mode's icon. It loads as soon as it is made, and must be ready before it is played or added.
class IModeIndicatorView : public virtual IView {
public:
    /// As when the child has picked the mode on the toolbar.
    virtual void playEnterAnimation() = 0;
    /// As a small icon in a corner.
    virtual void playIdleAnimation() = 0;
    virtual SingleEvent<>& assetsReadyEvent() = 0;
    /// Harmless when it was not added.
    virtual void removeFromView(IView& view) = 0;
    virtual void addToView(IView& view) = 0;
};

class ModeIndicatorView final : public View, public IModeIndicatorView {
public:
    static constexpr const char* TOOLBAR_INDICATOR_ENTER_ANIMATION_NAME = "enter";

    ModeIndicatorView(Ref<IModeIndicatorAssets> assets, std::string armatureName);

    void playEnterAnimation() override;
    void playIdleAnimation() override;
    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    void removeFromView(IView& view) override;
    void addToView(IView& view) override;

private:
    void onAssetsReady();

    Ref<IModeIndicatorAssets> _assets;
    std::string _armatureName;
    Ref<PooledArmature> _armature;
    Ref<AnimationController> _enterController;
    Ref<AnimationSequenceController> _idleSequence;
    SingleEvent<> _assetsReadyEvent;
};

} // namespace lunko
