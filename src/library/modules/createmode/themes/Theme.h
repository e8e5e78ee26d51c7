#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/media/SoundManager.h"
#include "library/modules/createmode/themes/ThemeEffect.h"

namespace lunko {

/// One look of the theme stage: a background, perhaps a layer in front of the figures, a sound, and three effects.
class ITheme : public virtual Object {
public:
    /// Its effects vanish at once.
    virtual void stopTheme() = 0;

    /// Puts its layers beneath and above what the container holds.
    virtual void startTheme(Sprite& container) = 0;

    /// Both ignore an index that no effect has.
    virtual void playEnterEffect(int effectIndex) = 0;
    virtual void playExitEffect(int effectIndex) = 0;
    virtual const std::string& themeName() const = 0;

    /// Once, before it starts.
    virtual void createSoundPlayers(ISoundManager& soundManager) = 0;
};

class Theme : public ITheme {
public:
    void stopTheme() override;
    void startTheme(Sprite& container) override;
    void playEnterEffect(int effectIndex) override;
    void playExitEffect(int effectIndex) override;
    const std::string& themeName() const override { return _themeName; }
    void createSoundPlayers(ISoundManager& soundManager) override;

protected:
    Theme(std::string themeAnimationName, std::string themeName, Ref<Sound> themeSound,
          Ref<PooledArmature> backgroundLayer, Ref<PooledArmature> frontLayer = nullptr);

    const Ref<PooledArmature>& backgroundLayerArmature() const { return _backgroundLayerArmature; }
    const Ref<PooledArmature>& frontLayerArmature() const { return _frontLayerArmature; }

    /// Effects are numbered from 1, in the order in which they are added.
    void addEffect(const Ref<PooledArmature>& layer, std::string_view boneName, Ref<Sound> sound = nullptr);

    void onDestroy() override;

private:
    ThemeEffect* findEffect(int effectIndex) const;

    Ref<PooledArmature> _backgroundLayerArmature;
    Ref<PooledArmature> _frontLayerArmature;
    std::string _themeAnimationName;
    std::vector<Ref<ThemeEffect>> _effectsList;
    std::string _themeName;
    Ref<Sound> _themeSound;
    Ref<AnimationController> _animationController;
};

} // namespace lunko
