/*
 * Lets a game load and release the packs of one level at a time, through a list of named subsets.
 * A subset is registered first, then loaded by its name; when the list reports it loaded, the
 * ready event goes out.
 */
#include "library/modules/gamesmode/GameAssets.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<GameAssets>();

} // namespace

GameAssets::GameAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                       Ref<IDownloadedFiles> files, std::initializer_list<std::string> packNames)
    : NarratedAssets(std::move(toyManager), languagesDirectories->gamesModeRelativePath(), std::move(files), packNames),
      _isRightToLeft(languagesDirectories->languages()->currentLanguageIsRightToLeft())
{
    _levelSubsets->assetsSubsetLoadedEvent().set({this, &GameAssets::onSubsetLoaded});
}

void GameAssets::addLevelAssetsSubset(int levelNumber, const std::vector<std::string>& packNames)
{
    // The number as text becomes the name: the packs of level 7 are later loaded and destroyed as
    // "7".
    addLevelAssetsSubset(make<AssetsSubset>(toyManager(), packNames, toText(levelNumber)));
}

void GameAssets::loadLevelAssetsSubset(std::string_view subsetName)
{
    LOGGER.debug("Loading assets subeset: {0}", subsetName);
    _levelSubsets->loadAssetsSubset(subsetName);
}

void GameAssets::onSubsetLoaded(const std::string& subsetName)
{
    LOGGER.debug("Assets subset {0} loaded", subsetName);
    // The name is not passed on; a listener gets the loaded subset from currentLevelAssetsSubset.
    _levelAssetsSubsetReadyEvent.invoke();
}

const Ref<AssetsSubset>& GameAssets::currentLevelAssetsSubset() const
{
    return _levelSubsets->lastLoadedAssetsSubset();
}

void GameAssets::destroyLevelAssetsSubset(std::string_view subsetName)
{
    LOGGER.debug("Destroying assets subset: {0}", subsetName);
    _levelSubsets->destroyAssetsSubset(subsetName);
}

void GameAssets::onDestroy()
{
    // The subsets were made with the toy manager that the base class provides, so they go before
    // the base class cleans up.
    _levelSubsets->destroy();
    NarratedAssets::onDestroy();
}

} // namespace lunko
