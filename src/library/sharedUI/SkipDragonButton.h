#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/modules/assets/AssetsBase.h"

namespace lunko {

class ISkipDragonButtonAssets : public virtual IAssets {};

class SkipDragonButtonAssets final : public AssetsBase, public ISkipDragonButtonAssets {
public:
    explicit SkipDragonButtonAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("sharedui/SkipButton");
    }
};

/// The animated x that skips a screen. It begins to load when it is made, but may be used at once: it comes in as soon
/// as it can.
class ISkipDragonButton : public virtual Object {
public:
    virtual void exitButton() = 0;
    virtual void enterButton() = 0;
    virtual SingleEvent<>& buttonUpEvent() = 0;
    /// What its host adds to its view.
    virtual const Ref<Sprite>& display() const = 0;
};

class SkipDragonButton final : public ISkipDragonButton {
public:
    /// The x's looks have always been the other way round.
    static ButtonAnimations swappedLooks() { return {.down = "up", .up = "down"}; }

    explicit SkipDragonButton(Ref<ISkipDragonButtonAssets> assets);

    void exitButton() override;
    void enterButton() override;
    SingleEvent<>& buttonUpEvent() override { return _buttonUpEvent; }
    const Ref<Sprite>& display() const override { return _display; }

private:
    void onDestroy() override;
    void onAssetsReady();

    DestroyableList _resources;
    Ref<ISkipDragonButtonAssets> _assets;
    Ref<Sprite> _display;
    Ref<AnimationSequenceController> _enterSequence;
    Ref<AnimationController> _exitController;
    SingleEvent<> _buttonUpEvent;
    bool _entersWhenReady = false;
};

} // namespace lunko
