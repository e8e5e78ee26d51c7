/*
 * Gives the base class the tag game's asset paths and turns short effect names into full ones:
 * effect("PointSound") asks getSound for "games/catchme/PointSound".
 */
#include "edition/gamesmode/catchme/CatchMeAssets.h"

#include "library/util/Text.h"

namespace lunko::catchme {

CatchMeAssets::CatchMeAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                             Ref<IDownloadedFiles> files)
    : GameAssets(
          std::move(toyManager), languagesDirectories, std::move(files),
          {"games/catchme/Assets", "games/catchme/AssetsUI", "games/catchme/TutorialUI", "games/catchme/TutorialSick"})
{}

Ref<Sound> CatchMeAssets::effect(std::string_view name)
{
    return getSound(substitute("games/catchme/{0}", name));
}

} // namespace lunko::catchme
