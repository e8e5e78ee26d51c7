#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/settingsandservices/download/DownloadedFiles.h"

#include <initializer_list>

namespace lunko {

/// The base of an asset set that speaks: its packs, and the narrations of one language module.
class NarratedAssets : public AssetsBase {
protected:
    NarratedAssets(Ref<IToyManager> toyManager, std::string moduleDirectory, Ref<IDownloadedFiles> files,
                   std::initializer_list<std::string> packNames,
                   Ref<ILocalizationService> localizationService = nullptr)
        : AssetsBase(std::move(toyManager), std::move(moduleDirectory), std::move(localizationService),
                     std::move(files))
    {
        for (const std::string& packName : packNames)
            addArmatureToLoad(packName);
    }
};

} // namespace lunko
