#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/createmode/themes/ICreateThemesAssets.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

/// The theme stage's packs and sounds, from art/createmode/themes. The theme buttons and effects bars beside them, in
/// buttons.rigs, belong to the camera menu's pack.
class LunkoTownCreateThemesAssets final : public AssetsBase, public ICreateThemesAssets {
public:
    LunkoTownCreateThemesAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories);

    Ref<Sound> getThemeSound(std::string_view themeName) const override
    {
        return find(_themeSoundsDictionary, themeName);
    }
    Ref<Sound> getEffectSound(std::string_view effectKey) const override
    {
        return find(_themesSoundEffectsDictionary, effectKey);
    }

private:
    using Sounds = std::map<std::string, Ref<Sound>, std::less<>>;

    static Ref<Sound> find(const Sounds& sounds, std::string_view key);

    Sounds _themeSoundsDictionary;
    Sounds _themesSoundEffectsDictionary;
};

} // namespace lunko
