/*
 * Serves the sounds and localized texts of the Facebook login screens, with its art pack loaded
 * through the OnDemandAssets base. Sounds are looked up by path, and texts by the keys below
 * through the localization service handed to the base.
 */
#pragma once

#include "library/modules/createmode/facebook/facebooklogin/IFacebookLoginAssets.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

class FacebookLoginAssets final : public OnDemandAssets, public IFacebookLoginAssets {
public:
    // These must match the keys in the localization data exactly, including the spelling
    // "Succeded".
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_SUCCEDED = "120_connectionSucceded";
    static constexpr const char* LOCALIZATION_KEY_READ_PERMISSION = "176_readPermission";
    static constexpr const char* LOCALIZATION_KEY_PUBLISH_PERMISSION = "175_publishPermission";
    static constexpr const char* LOCALIZATION_KEY_CHECKINTERNET_TEXT = "122_connectionFailed";
    static constexpr const char* LOCALIZATION_KEY_RETRYBUTTON = "123_retryButton";

    FacebookLoginAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                        Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->facebookRelativePath(), std::move(files),
                         "sharing/FacebookLogin", std::move(localizationService))
    {}

    Ref<Sound> getEnterSound() override { return getSound("sharing/enter"); }
    Ref<Sound> getExitSound() override { return getSound("sharing/exit"); }
    Ref<Sound> getNotConnectedSound() override { return getSound("sharing/not_connected"); }
    Ref<Sound> getAlreadyConnectedSound() override { return getSound("sharing/already_connected"); }
    Ref<Sound> getConnectedSound() override { return getSound("sharing/connected"); }

    Text getConnectionSucceededText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_SUCCEDED); }
    // The text for connecting is the one stored under the read permission key.
    Text getConnectToFacebookText() const override { return getLocalizedText(LOCALIZATION_KEY_READ_PERMISSION); }
    Text getPublishPermissionText() const override { return getLocalizedText(LOCALIZATION_KEY_PUBLISH_PERMISSION); }

    Text getCheckInternetConnectionText() const override
    {
        // The other getters pass a missing text on as it is, but here each missing half becomes an
        // empty string. The result therefore has a value in every case: with only the retry text
        // "Retry" found it is " Retry", and with neither found a single space.
        return getLocalizedText(LOCALIZATION_KEY_CHECKINTERNET_TEXT).value_or("") + " " +
               getLocalizedText(LOCALIZATION_KEY_RETRYBUTTON).value_or("");
    }
};

} // namespace lunko
