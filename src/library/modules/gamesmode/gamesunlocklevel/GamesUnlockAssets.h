#pragma once

#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

class IGamesUnlockAssets : public virtual IAssets {
public:
    /// The language that was current when the set was made is written right to left, and so the menu reads that way.
    virtual bool isRightToLeft() const = 0;
};

/// The base of a game's level menu assets: one pack, with the armature "level_menu".
class GamesUnlockAssets : public AssetsBase, public virtual IGamesUnlockAssets {
public:
    bool isRightToLeft() const override { return _isRightToLeft; }

protected:
    GamesUnlockAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                      std::string packName)
        : AssetsBase(std::move(toyManager), languagesDirectories->gamesModeRelativePath()),
          _isRightToLeft(languagesDirectories->languages()->currentLanguageIsRightToLeft())
    {
        addArmatureToLoad(std::move(packName));
    }

private:
    bool _isRightToLeft;
};

} // namespace lunko
