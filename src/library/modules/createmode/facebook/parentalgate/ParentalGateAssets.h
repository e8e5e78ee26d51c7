/*
 * Supplies the files and the two localized texts of the parental gate, leaving the loading and the
 * lookup by key to OnDemandAssets.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

class IParentalGateAssets : public virtual IOnDemandAssets {
public:
    // Either text may be absent, so callers must be ready for an empty optional. ParentalGateView
    // hands it to its text field as it is.
    virtual std::optional<std::string> getParentalGateTitleText() const = 0;
    virtual std::optional<std::string> getParentalGateText() const = 0;
};

class ParentalGateAssets final : public OnDemandAssets, public IParentalGateAssets {
public:
    static constexpr const char* LOCALIZATION_KEY_TITLE = "128_parentalGateTitle";
    static constexpr const char* LOCALIZATION_KEY_TEXT = "129_parentalGateText";

    // The directories are asked for the create mode path during construction and not kept, while
    // the other references are moved into the base.
    ParentalGateAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                       Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->createModeRelativePath(), std::move(files),
                         "sharing/ParentalControl", std::move(localizationService))
    {}

    std::optional<std::string> getParentalGateTitleText() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_TITLE);
    }
    std::optional<std::string> getParentalGateText() const override { return getLocalizedText(LOCALIZATION_KEY_TEXT); }
};

} // namespace lunko
