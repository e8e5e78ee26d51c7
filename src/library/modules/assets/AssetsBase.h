#pragma once

#include "library/modules/assets/IAssets.h"
#include "library/settingsandservices/localization/LocalizationService.h"
#include "library/toy/IToyManager.h"
#include "library/util/DestroyableList.h"
#include "runtime/sound/Sound.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lunko {

class ArmatureFactory;
class ArmaturePoolCollection;
class DestroyableTexture;
class IDownloadedFiles;

/// The base of every asset set. A subclass names its packs in its constructor, and has getters for its sounds and
/// texts. Destroying a set destroys its pooled armatures; one that is still loading reads no further and opens the gate
/// again.
class AssetsBase : public virtual IAssets {
public:
    /// `assetsPath` is the directory of the set's language module, for the current language, whose narrations and
    /// texts are found through `files`.
    explicit AssetsBase(Ref<IToyManager> toyManager, std::string assetsPath = {},
                        Ref<ILocalizationService> localizationService = nullptr, Ref<IDownloadedFiles> files = nullptr);
    ~AssetsBase() override;

    Ref<Armature> buildArmature(std::string_view name) override;
    Ref<PooledArmature> getPooledArmature(std::string_view name) override;
    SingleEvent<>& assetsReadyEvent() override { return _assetsReadyEvent; }
    void beginLoad() override;
    std::optional<Drawing> getTextureDisplay(std::string_view name) override;
    Drawing getTextureFromAtlas(std::string_view atlasName, std::string_view textureName) override;

    /// A new sound from the application's package, such as "ui/tap".
    static Ref<Sound> getSound(std::string_view name) { return Sound::fromPackage(name); }

protected:
    /// A pack of the application's package, such as "mainmenu/MainMenu".
    void addArmatureToLoad(std::string packName);

    /// Made at the first request for the name, and kept.
    std::shared_ptr<const Texture> getTexture(const std::string& name, const std::function<Bitmap()>& makeBitmap);
    std::shared_ptr<const Texture> getTextureByClass(const std::string& name, const Bitmap& embeddedBitmap);

    /// A new sound from the narration file of that name in the assets path. It needs the downloaded files. One that the
    /// device has lost is a moment of silence, and comes again at the next start.
    Ref<Sound> getSoundFromFileName(std::string_view name);
    /// From the texts in the assets path; none for a key that they lack, and for every key while the device has lost
    /// them. It needs the downloaded files.
    std::optional<std::string> getLocalizedText(std::string_view key) const;
    /// From the texts that ship with the application.
    std::optional<std::string> getLocalizedTextFromEmbeddedResources(std::string_view key,
                                                                     const std::string& languageCode) const;

    const Ref<IToyManager>& toyManager() const { return _toyManager; }

    /// Every pack has been read. Raises the ready event.
    virtual void onAssetsReady() { _assetsReadyEvent.invoke(); }
    void onDestroy() override;

private:
    void loadNext();
    void finishLoading(std::string_view occasion);

    Ref<IToyManager> _toyManager;
    std::string _assetsPath;
    Ref<ILocalizationService> _localizationService;
    Ref<IDownloadedFiles> _downloadedFiles;

    Ref<ArmatureFactory> _factory;
    std::vector<std::string> _packsToLoad;
    std::size_t _packsLoaded = 0;
    bool _isLoading = false;

    DestroyableList _resources;
    Ref<ArmaturePoolCollection> _armaturePools;
    std::map<std::string, Ref<DestroyableTexture>> _textures;
    SingleEvent<> _assetsReadyEvent;
};

} // namespace lunko
