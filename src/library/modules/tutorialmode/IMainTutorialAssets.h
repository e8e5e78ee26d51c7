#pragma once

#include "library/modules/assets/IAssets.h"
#include "runtime/sound/Sound.h"

namespace lunko {

/// What the tutorial shows and says. The main set holds only what the first scene needs; the close-ups of the locations
/// and the host's friends are loaded when their scenes ask. Every getter of a sound makes a new one.
class IMainTutorialAssets : public virtual IAssets {
public:
    virtual Ref<Sound> knockingSound() = 0;
    virtual Ref<Sound> narrationFirstSceneEnter() = 0;
    virtual Ref<Sound> narrationLocationPlaceMe() = 0;
    virtual Ref<Sound> getLocationPresentSound(std::string_view locationAlias) = 0;
    virtual Ref<Sound> narrationTeachAboutLunko() = 0;
    virtual Ref<Sound> narrationLetsMeetFriends() = 0;
    virtual Ref<Sound> getFriendPresentSound(std::string_view figureAlias) = 0;
    virtual Ref<Sound> narrationTakeMeToAnotherLocation() = 0;
    virtual Ref<Sound> narrationLetFunBegin() = 0;
    virtual Ref<Sound> getLocationNotVisitedSound(std::string_view locationAlias) = 0;
    virtual Ref<Sound> getFriendNotPresentedSound(std::string_view figureAlias) = 0;

    virtual void loadFiguresAssets() = 0;
    virtual void loadLocationAssets() = 0;
    /// What one of those two asked for is ready.
    virtual SingleEvent<>& customAssetsReadyEvent() = 0;
    virtual Ref<PooledArmature> getLocationCustomArmature(std::string_view armatureName) = 0;
    virtual Ref<PooledArmature> getFigureCustomArmature(std::string_view armatureName) = 0;
};

} // namespace lunko
