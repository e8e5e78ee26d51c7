/*
 * Finds the tutorial's narrations by location or figure, and manages two sets of art that load
 * apart from the main assets. Narrations come from two constant tables. The art sits in two
 * subsets, which are started through loadSubset, report through one shared event and are destroyed
 * along with this object.
 */
#include "edition/tutorialmode/TutorialModeAssets.h"

#include <map>

namespace lunko {

namespace {

struct Narrations {
    std::string_view introduction;
    std::string_view reminder;
};

// The keys are location aliases. The reminder is for a location that the player has not visited
// yet. An alias that is not here makes at() throw std::out_of_range.
const std::map<std::string_view, Narrations> LOCATIONS{
    {"school", {"4_location_school", "9_school_not_visited"}},
    {"townsquare", {"5_location_townsquare", "10_town_not_visited"}},
    {"park", {"6_location_park", "11_park_not_visited"}},
    {"shop", {"7_location_shop", "12_shop_not_visited"}},
};

// The fireman has no entry, so asking for his narration throws; his armature is loaded with the
// main assets instead.
const std::map<std::string_view, Narrations> FRIENDS{
    {"painter", {"16_friend_painter", "20_forgot_painter"}},
    {"chef", {"17_friend_chef", "21_forgot_chef"}},
    {"doctor", {"18_friend_doctor", "19_forgot_doctor"}},
};

Ref<AssetsSubset> subsetOf(const Ref<IToyManager>& toyManager, const std::string& packName, const char* subsetName)
{
    return make<AssetsSubset>(toyManager, std::vector{packName}, subsetName);
}

} // namespace

// The toy manager comes by const reference because it is used three times, for the base class and
// for each subset, and so must not be moved away.
TutorialModeAssets::TutorialModeAssets(const Ref<IToyManager>& toyManager,
                                       const Ref<ILanguagesDirectories>& directories, Ref<IDownloadedFiles> files)
    : NarratedAssets(toyManager, directories->tutorialModeRelativePath(), std::move(files), {"tutorial/Fireman"}),
      _locations(subsetOf(toyManager, "tutorial/LocationCrops", SUBSET_LOCATION_NAME)),
      _figures(subsetOf(toyManager, "tutorial/Characters", SUBSET_FIGURES_NAME))
{}

Ref<Sound> TutorialModeAssets::getLocationPresentSound(std::string_view locationAlias)
{
    return getSoundFromFileName(LOCATIONS.at(locationAlias).introduction);
}

Ref<Sound> TutorialModeAssets::getLocationNotVisitedSound(std::string_view locationAlias)
{
    return getSoundFromFileName(LOCATIONS.at(locationAlias).reminder);
}

Ref<Sound> TutorialModeAssets::getFriendPresentSound(std::string_view figureAlias)
{
    return getSoundFromFileName(FRIENDS.at(figureAlias).introduction);
}

Ref<Sound> TutorialModeAssets::getFriendNotPresentedSound(std::string_view figureAlias)
{
    return getSoundFromFileName(FRIENDS.at(figureAlias).reminder);
}

Ref<PooledArmature> TutorialModeAssets::getLocationCustomArmature(std::string_view armatureName)
{
    return _locations->getPooledArmature(armatureName);
}

Ref<PooledArmature> TutorialModeAssets::getFigureCustomArmature(std::string_view armatureName)
{
    return _figures->getPooledArmature(armatureName);
}

void TutorialModeAssets::loadSubset(AssetsSubset& subset)
{
    // The handler is set before loading begins, so that a subset which is ready at once still
    // finds it.
    subset.assetsReadyEvent().set({this, [this] { _customAssetsReadyEvent.invoke(); }});
    subset.beginLoad();
}

void TutorialModeAssets::onDestroy()
{
    // The subsets belong to this object, so they go first, while the base class is still whole.
    _locations->destroy();
    _figures->destroy();
    NarratedAssets::onDestroy();
}

} // namespace lunko
