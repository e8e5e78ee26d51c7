#pragma once

#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

class IGamesUnlockAssets : public virtual IAssets {};

/// The base of a game's level menu assets: one pack, with the armature "level_menu".
class GamesUnlockAssets : public AssetsBase, public virtual IGamesUnlockAssets {
protected:
    GamesUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                      std::string packName)
        : AssetsBase(std::move(toyManager), languagesDirectories->gamesModeRelativePath())
    {
        addArmatureToLoad(std::move(packName));
    }
};

} // namespace lunko
