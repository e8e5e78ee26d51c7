#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/SimpleArmature.h"

namespace lunko {

/// A small animation in a bone of a theme's layer, which the child switches on and off. Of every three entrances each
/// shows another of its three variants.
class ThemeEffect final : public virtual Object {
public:
    static constexpr const char* ENTER_ANIMATION_TEMPLATE = "animation{0}_enter";
    static constexpr const char* IDLE_ANIMATION_TEMPLATE = "animation{0}_idle";
    static constexpr const char* EXIT_ANIMATION_TEMPLATE = "animation{0}_exit";

    /// It starts hidden.
    ThemeEffect(const IArmature& layer, std::string_view boneName, int effectIndex, Ref<Sound> effectSound = nullptr);

    int effectIndex() const { return _effectIndex; }

    /// Before anything is played.
    void setSoundPlayer(Ref<ISoundPlayer> soundPlayer) { _effectSoundPlayer = std::move(soundPlayer); }
    void playEnterEffect();
    void playExitEffect();
    void stopAndHideEffect();

private:
    void onDestroy() override;
    void stop();
    void chooseNextVariant();
    std::string animationName(std::string_view nameTemplate) const;

    Ref<Bone> _effectBone;
    Ref<SimpleArmature> _effectArmature;
    Ref<AnimationSequenceController> _enterAnimationsSequenceController;
    std::vector<int> _effectTypes{1, 2, 3};
    std::size_t _effectTypeIndex = _effectTypes.size() - 1;
    int _effectIndex;
    Ref<ISoundPlayer> _effectSoundPlayer;
    Ref<Sound> _effectSound;
};

} // namespace lunko
