/*
 * Turns locations and figures into asset names, and swaps backgrounds in two steps.
 * loadBackgroundAssets fills _newBackground and reports when it is ready;
 * destroyOldBackgroundAndInitNew then moves it into _currentBackground, after destroying what was
 * there. Effects are asked for under the game's path, narrations by bare file name.
 */
#include "edition/gamesmode/clouds/CloudsAssets.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Text.h"

namespace lunko::clouds {

namespace {

using Names = std::map<std::string_view, const char*>;

// A pack's name can't be worked out from its location: "shop_park" is in BackgroundStorePark. For
// a location that isn't listed, at() throws std::out_of_range.
const Names BACKGROUND_PACKS{
    {CloudsAssets::LOCATION_PARK, "BackgroundPark"},
    {CloudsAssets::LOCATION_SCHOOL, "BackgroundSchool"},
    {CloudsAssets::LOCATION_SHOP, "BackgroundShop"},
    {CloudsAssets::LOCATION_TOWNSQUARE, "BackgroundTownSquare"},
    {CloudsAssets::LOCATION_PARK_TOWNSQUARE, "BackgroundParkTownsquare"},
    {CloudsAssets::LOCATION_TOWNSQUARE_SCHOOL, "BackgroundTownsquareSchool"},
    {CloudsAssets::LOCATION_SHOP_PARK, "BackgroundStorePark"},
};

const Names WRONG_TOOL_NARRATIONS{
    {LunkoTownBoardSet::PAINTER, "45_tool_not_belonging_to_painter"},
    {LunkoTownBoardSet::DOCTOR, "46_tool_not_belonging_to_doctor"},
    {LunkoTownBoardSet::FIREMAN, "47_tool_not_belonging_to_fireman"},
    {LunkoTownBoardSet::CHEF, "48_tool_not_belonging_to_chef"},
};

std::string packaged(std::string_view name)
{
    return substitute("games/clouds/{0}", name);
}

} // namespace

// For figure "chef" and kind "JumpSound" this asks for games/clouds/chef_JumpSound.
Ref<Sound> ICloudsAssets::resourceForFigure(std::string_view figure, std::string_view kind)
{
    return effect(substitute("{0}_{1}", figure, kind));
}

Ref<Sound> ICloudsAssets::effect(std::string_view name)
{
    return AssetsBase::getSound(packaged(name));
}

CloudsAssets::CloudsAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                           Ref<IDownloadedFiles> files)
    : GameAssets(std::move(toyManager), languagesDirectories, std::move(files),
                 {packaged("Characters"), packaged("Obstacles"), packaged("Clouds"), packaged("CloudsTutorial"),
                  packaged("CloudsScoring")})
{}

void CloudsAssets::loadBackgroundAssets(const std::string& backgroundName)
{
    _newBackground =
        make<AssetsSubset>(toyManager(), std::vector{packaged(BACKGROUND_PACKS.at(backgroundName))}, backgroundName);
    // Set before beginLoad, so that a load that ends at once is still reported. The name is
    // captured by copy, since the caller's string may be gone by then.
    _newBackground->assetsReadyEvent().set(
        {this, [this, backgroundName] { _backgroundLoadedEvent.invoke(backgroundName); }});
    _newBackground->beginLoad();
}

void CloudsAssets::destroyOldBackgroundAndInitNew()
{
    destroyAndReset(_currentBackground);
    // Leaves _newBackground null, so that onDestroy doesn't destroy the same subset twice.
    _currentBackground = std::exchange(_newBackground, nullptr);
}

Ref<Sound> CloudsAssets::getWrongToolForFigureSound(std::string_view figure)
{
    return getSoundFromFileName(WRONG_TOOL_NARRATIONS.at(figure));
}

Ref<Sound> CloudsAssets::getIncorrectLocationLetsTryAgain()
{
    return getSoundFromFileName("49_incorrect_location_lets_try_again");
}

void CloudsAssets::onDestroy()
{
    destroyAndReset(_currentBackground);
    destroyAndReset(_newBackground);
    GameAssets::onDestroy();
}

} // namespace lunko::clouds
