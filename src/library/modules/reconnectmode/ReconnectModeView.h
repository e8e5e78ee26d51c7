/*
 * Holds the assets and the view of the screen for a lost board. The assets name the armature to
 * load and look up the message, and the view asks for both once loading is done. The view has no
 * calls of its own: making it is enough to get it shown once it is part of a parent.
 */
#pragma once

#include "library/dependencies/views/View.h"
#include "library/modules/assets/AssetsBase.h"
#include "library/settingsandservices/download/DownloadedFiles.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"

namespace lunko {

class IReconnectModeAssets : public virtual IAssets {
public:
    // May be none, so whoever shows the text has to cope with a missing one.
    virtual std::optional<std::string> getConnectionFailedText() const = 0;
};

class ReconnectModeAssets final : public AssetsBase, public IReconnectModeAssets {
public:
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_FAILED = "O_lostConnection";

    ReconnectModeAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                        Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
        : AssetsBase(std::move(toyManager), directories->toyConnectionRelativePath(), std::move(localizationService),
                     std::move(files))
    {
        // Registered in the constructor, so it is on the list before the view calls beginLoad().
        addArmatureToLoad("toymanagement/ToyManagement");
    }

    std::optional<std::string> getConnectionFailedText() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_CONNECTION_FAILED);
    }
};

class IReconnectModeView : public virtual IView {};

/// Says that the board has gone. It loads as soon as it is made.
class ReconnectModeView final : public View, public IReconnectModeView {
public:
    // The name inside the loaded data, not the path given to addArmatureToLoad(); a change to the
    // art may need both changed.
    static constexpr const char* TOY_MANAGEMENT_ARMATURE_NAME = "toy_management";
    static constexpr const char* LOST_ANIMATION_NAME = "lost";

    ReconnectModeView(Ref<IReconnectModeAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory);

private:
    void onAssetsReady();

    Ref<IReconnectModeAssets> _assets;
    Ref<LocalizedTextFieldFactory> _textFieldFactory;
};

} // namespace lunko
