#pragma once

#include "library/IModeViewControllerSettings.h"
#include "library/animations/AnimationController.h"
#include "library/modules/toolbar/ToolbarAssets.h"

#include <map>

namespace lunko {

/// The strip of mode buttons. It is on show for the length of its "enter" animation; a touch on a button cuts that
/// short with "exit". Any call is safe while it loads.
class IToolbarView : public virtual IView {
public:
    virtual void enter() = 0;
    /// Until the next `enter`.
    virtual void hide() = 0;
    /// Leaves, and takes no touch until the next `enter`.
    virtual void cancel() = 0;
    virtual void initPlayers(Ref<ISoundPlayer> soundPlayer) = 0;

    virtual SingleEvent<>& toolbarAnimationEndedEvent() = 0;
    /// Carries the index of the mode whose button was touched.
    virtual SingleEvent<int>& modeSelectedEvent() = 0;
};

class ToolbarView final : public View, public IToolbarView {
public:
    ToolbarView(Ref<IToolbarAssets> assets, Ref<IModeViewControllerSettings> modeSettings);

    void enter() override;
    void hide() override;
    void cancel() override;
    void initPlayers(Ref<ISoundPlayer> soundPlayer) override { _soundPlayer = std::move(soundPlayer); }
    SingleEvent<>& toolbarAnimationEndedEvent() override { return _toolbarAnimationEndedEvent; }
    SingleEvent<int>& modeSelectedEvent() override { return _modeSelectedEvent; }

private:
    void onAssetsReady();
    void addModeButton(std::string_view boneName, int modeIndex, Ref<Sound> narration);
    void onModeButtonUp(std::optional<int> modeIndex);
    void exit();

    Ref<IToolbarAssets> _assets;
    Ref<IModeViewControllerSettings> _modeSettings;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<PooledArmature> _toolbar;
    Ref<AnimationController> _animations;
    std::map<int, Ref<Sound>> _modeNarrations;
    Ref<Sound> _selectedModeNarration;
    bool _isOffered = false; ///< From `enter` until `cancel`.
    SingleEvent<> _toolbarAnimationEndedEvent;
    SingleEvent<int> _modeSelectedEvent;
};

} // namespace lunko
