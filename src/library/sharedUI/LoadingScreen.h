/*
 * Declares a screen that covers a view during loading, together with the assets it draws on. A
 * host waits for the ready event, then calls addToView, and calls removeFromView when the loading
 * is over. One layout sprite carries the whole picture, and it alone enters and leaves the host's
 * view.
 */
#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/dependencies/views/View.h"
#include "library/modules/assets/AssetsBase.h"
#include "library/settingsandservices/download/DownloadedFiles.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"

namespace lunko {

// Adds the text to the common asset interface, so that the screen needs to know neither the text's
// key nor how it is localized.
class ILoadingScreenAssets : public virtual IAssets {
public:
    // LoadingScreen passes the result to its text field unchecked, so the field has to accept a
    // missing value.
    virtual std::optional<std::string> getLoadingText() const = 0;
};

class LoadingScreenAssets final : public AssetsBase, public ILoadingScreenAssets {
public:
    static constexpr const char* LOADING_TEXT_KEY = "174_loading";

    LoadingScreenAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                        Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files);

    std::optional<std::string> getLoadingText() const override { return getLocalizedText(LOADING_TEXT_KEY); }
};

/// Dims the screen and says that something is loading. It loads as soon as it is made, and is shown at most once.
class ILoadingScreen : public virtual IView {
public:
    virtual SingleEvent<>& loadingScreenReadyEvent() = 0;
    /// Once it is ready.
    virtual void addToView(IView& view) = 0;
    /// Harmless when it was never shown.
    virtual void removeFromView(IView& view) = 0;
};

class LoadingScreen final : public View, public ILoadingScreen {
public:
    LoadingScreen(Ref<ILoadingScreenAssets> assets, const Ref<LocalizedTextFieldFactory>& textFieldFactory,
                  Ref<CoordinateSystem> coordinateSystem);

    SingleEvent<>& loadingScreenReadyEvent() override { return _readyEvent; }
    void addToView(IView& view) override;
    void removeFromView(IView& view) override;

private:
    void onDestroy() override;
    void onAssetsReady();

    Ref<ILoadingScreenAssets> _assets;
    Ref<CoordinateSystem> _coordinateSystem;
    // Must stay declared before _textContainer: members are initialised in the order of
    // declaration, and the constructor adds the container to this sprite.
    Ref<Sprite> _layout;
    Ref<Sprite> _textContainer;
    Ref<LocalizedTextField> _textField;
    // Null until onAssetsReady has run; addToView requires it and removeFromView tests for it.
    Ref<PooledArmature> _armature;
    SingleEvent<> _readyEvent;
};

} // namespace lunko
