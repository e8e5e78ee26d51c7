/*
 * Supplies the download screen's texts from the embedded resources, in the language current at
 * each call.
 */
#include "library/modules/download/DownloadModeAssets.h"

namespace lunko {

DownloadModeAssets::DownloadModeAssets(Ref<IToyManager> toyManager, Ref<ILanguages> languages,
                                       Ref<ILocalizationService> localizationService)
    : AssetsBase(std::move(toyManager), {}, std::move(localizationService)), _languages(std::move(languages))
{
    addArmatureToLoad("download/DownloadScreen");
}

std::string DownloadModeAssets::getDownloadingItemText()
{
    // The counter keeps rising while `min` holds the label: 150, 151 and so on to 169, then 169
    // again.
    return text(std::to_string(std::min(_nextItemLabel++, LAST_ITEM_LABEL)) + "_downloadingItemLabel");
}

std::string DownloadModeAssets::text(std::string_view key) const
{
    return getLocalizedTextFromEmbeddedResources(key, _languages->currentLanguageCode()).value_or("");
}

} // namespace lunko
