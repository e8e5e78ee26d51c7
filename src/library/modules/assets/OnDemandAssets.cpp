/*
 * Keeps one pack out of the set's own load and reads it on request, as a separate subset. Each
 * request destroys the previous subset and makes a new one, whose readiness is passed on through
 * _subsetReadyEvent.
 */
#include "library/modules/assets/OnDemandAssets.h"

namespace lunko {

OnDemandAssets::OnDemandAssets(Ref<IToyManager> toyManager, std::string moduleDirectory, Ref<IDownloadedFiles> files,
                               std::string packName, Ref<ILocalizationService> localizationService)
    : NarratedAssets(std::move(toyManager), std::move(moduleDirectory), std::move(files), {},
                     std::move(localizationService)),
      _packName(std::move(packName))
{}

void OnDemandAssets::loadAssetsSubset()
{
    destroyAssetsSubset();
    // The subset is named after the last part of the path: "mainmenu/MainMenu" gives "MainMenu",
    // and a name without a slash is kept whole.
    _subset = make<AssetsSubset>(toyManager(), std::vector{_packName}, _packName.substr(_packName.rfind('/') + 1));
    _subset->assetsReadyEvent().set({this, [this] { _subsetReadyEvent.invoke(); }});
    _subset->beginLoad();
}

void OnDemandAssets::onDestroy()
{
    // The subset is not among the base's resources, so it has to be destroyed here.
    destroyAssetsSubset();
    NarratedAssets::onDestroy();
}

} // namespace lunko
