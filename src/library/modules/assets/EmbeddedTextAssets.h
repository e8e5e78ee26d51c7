#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/settingsandservices/localization/LocalizationService.h"

namespace lunko {

/// The base of an asset set whose screen comes before the download: one pack, and texts that ship with the application.
class EmbeddedTextAssets : public AssetsBase {
protected:
    EmbeddedTextAssets(Ref<IToyManager> toyManager, Ref<ILanguages> languages,
                       Ref<ILocalizationService> localizationService, std::string packName)
        : AssetsBase(std::move(toyManager), {}, std::move(localizationService)), _languages(std::move(languages))
    {
        addArmatureToLoad(std::move(packName));
    }

    /// In the language that is current now, which may have been chosen after the set was made.
    std::optional<std::string> embeddedText(std::string_view key) const
    {
        return getLocalizedTextFromEmbeddedResources(key, _languages->currentLanguageCode());
    }

private:
    Ref<ILanguages> _languages;
};

} // namespace lunko
