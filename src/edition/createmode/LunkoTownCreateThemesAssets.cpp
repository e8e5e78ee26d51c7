/*
 * Gathers the theme stage's sounds in two maps when it is built, and registers the armature packs
 * to load.
 */
#include "edition/createmode/LunkoTownCreateThemesAssets.h"

namespace lunko {

// Day and snow have no entry among the theme sounds, so asking for theirs gives null. The key
// "pinguin" is the one the snow theme asks for, though its file is spelled "penguin".
LunkoTownCreateThemesAssets::LunkoTownCreateThemesAssets(Ref<IToyManager> toyManager,
                                                         const Ref<ILanguagesDirectories>& directories)
    : AssetsBase(std::move(toyManager), directories->createModeRelativePath()),
      _themeSoundsDictionary{
          {"rain", getSound("createmode/themes/rain")},
          {"night", getSound("createmode/themes/night")},
      },
      _themesSoundEffectsDictionary{
          {"lightning", getSound("createmode/themes/lightning")}, {"wind", getSound("createmode/themes/wind")},
          {"bird", getSound("createmode/themes/bird")},           {"owl", getSound("createmode/themes/owl")},
          {"pinguin", getSound("createmode/themes/penguin")},     {"snowman", getSound("createmode/themes/snowman")},
      }
{
    // Taking each name as std::string lets the literal prefix be joined to it with +.
    for (const std::string pack : {"StageDay", "StageNight", "StageSnow", "StageRain", "StageFrontSnow",
                                   "StageFrontRain", "Chef", "Doctor", "Fireman", "Painter"})
        addArmatureToLoad("createmode/themes/" + pack);
}

Ref<Sound> LunkoTownCreateThemesAssets::find(const Sounds& sounds, std::string_view key)
{
    const auto found = sounds.find(key);
    return found == sounds.end() ? nullptr : found->second;
}

} // namespace lunko
