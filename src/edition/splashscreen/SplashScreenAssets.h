/*
 * Supplies the splash screen's art and theme music. The armature is registered in the constructor,
 * so that it is known before loading begins.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/splashscreens/SplashScreenView.h"

namespace lunko {

class SplashScreenAssets final : public AssetsBase, public ISplashScreenAssets {
public:
    explicit SplashScreenAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("splash/SplashScreens");
    }

    Ref<Sound> getThemeMusicSound() override { return getSound("splash/theme"); }
};

} // namespace lunko
