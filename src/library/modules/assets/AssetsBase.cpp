/*
 * Reads a set's packs one after another into an armature factory, then serves armatures, textures,
 * sounds and texts by name. beginLoad starts a chain in which each parsed pack calls loadNext for
 * the following one, while the toy manager ignores figures. The chain ends in finishLoading when
 * the packs run out, or earlier when the set is destroyed. Pools, textures and sounds that the set
 * hands out are registered in _resources, which is destroyed with it.
 */
#include "library/modules/assets/AssetsBase.h"

#include "library/dependencies/armatures/ArmaturePool.h"
#include "library/modules/assets/DestroyableResources.h"
#include "library/settingsandservices/download/DownloadedFiles.h"
#include "runtime/armature/ArmatureFactory.h"
#include "runtime/core/TypeName.h"

namespace lunko {

// Members are built in the order of their declaration, so _resources must stay declared before
// _armaturePools, whose initializer adds to it.
AssetsBase::AssetsBase(Ref<IToyManager> toyManager, std::string assetsPath,
                       Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
    : _toyManager(std::move(toyManager)), _assetsPath(std::move(assetsPath)),
      _localizationService(std::move(localizationService)), _downloadedFiles(std::move(files)),
      _factory(make<ArmatureFactory>()), _armaturePools(_resources.add(make<ArmaturePoolCollection>(*this)))
{}

// Defined here because the header only forward-declares some of the types that the members refer
// to.
AssetsBase::~AssetsBase() = default;

void AssetsBase::addArmatureToLoad(std::string packName)
{
    _packsToLoad.push_back(std::move(packName));
}

void AssetsBase::beginLoad()
{
    // A destroyed set loads nothing, and a call during the load is ignored, so the hold below is
    // taken once for each load.
    if (isDestroyed() || std::exchange(_isLoading, true))
        return;
    // Someone must be left to open the gate again, even if whoever asked lets go of the set.
    holdSelf();
    loadNext();
    _toyManager->disableAttachDetachInput(qualifiedName(typeid(*this)) +
                                          " - Disabling attach, detach board input on start loading assets");
}

void AssetsBase::loadNext()
{
    // The index moves on before the parse, so the callback finds the following pack. With two
    // packs, the calls see 0, 1 and 2, and the third one finishes.
    if (_packsLoaded < _packsToLoad.size())
        return _factory->parse(_packsToLoad[_packsLoaded++], {this, &AssetsBase::loadNext});
    // Board input is enabled before the ready event, so a handler can already count on it.
    finishLoading("assets ready");
    onAssetsReady();
}

void AssetsBase::finishLoading(std::string_view occasion)
{
    // Does nothing unless a load is under way, so onDestroy can call it in any state, and the
    // release matches the hold taken in beginLoad.
    if (!std::exchange(_isLoading, false))
        return;
    _toyManager->enableAttachDetachInput(
        substitute("{0} - Enabling attach, detach board input on {1}", qualifiedName(typeid(*this)), occasion));
    releaseSelf();
}

void AssetsBase::onDestroy()
{
    // The handler goes first, so that nothing later in the teardown can announce the set as ready.
    // finishLoading comes last because it gives up the set's hold on itself.
    _assetsReadyEvent.remove();
    _resources.destroy();
    _factory->destroy();
    finishLoading("destroy assets");
}

Ref<Armature> AssetsBase::buildArmature(std::string_view name)
{
    return _factory->buildArmature(name);
}

Ref<PooledArmature> AssetsBase::getPooledArmature(std::string_view name)
{
    return _armaturePools->getArmature(name);
}

std::optional<Drawing> AssetsBase::getTextureDisplay(std::string_view name)
{
    return _factory->findDrawing(name);
}

Drawing AssetsBase::getTextureFromAtlas(std::string_view atlasName, std::string_view textureName)
{
    const std::optional<Drawing> drawing = _factory->findDrawing(textureName, atlasName);
    Ensure::isNotNull(drawing, substitute("Texture not found {0}#{1}", atlasName, textureName));
    return *drawing;
}

std::shared_ptr<const Texture> AssetsBase::getTexture(const std::string& name,
                                                      const std::function<Bitmap()>& makeBitmap)
{
    // A new name gets an empty entry, which the assignment below fills through this reference. If
    // makeBitmap throws, the entry stays empty and the next request tries again.
    Ref<DestroyableTexture>& cached = _textures[name];
    if (!cached)
        cached = _resources.add(make<DestroyableTexture>(std::make_shared<Texture>(makeBitmap())));
    return cached->texture();
}

std::shared_ptr<const Texture> AssetsBase::getTextureByClass(const std::string& name, const Bitmap& embeddedBitmap)
{
    // The bitmap is copied only when the texture is not there yet. Capturing by reference is
    // enough, since getTexture calls the function before it returns.
    return getTexture(name, [&] { return embeddedBitmap; });
}

Ref<Sound> AssetsBase::getSoundFromFileName(std::string_view name)
{
    // Unlike textures, sounds are not looked up among earlier ones: each call makes a sound and
    // registers another holder for it.
    Ensure::isNotNull(_downloadedFiles, "FileManager needs to be set");
    const std::string fileName = substitute("{0}.mp3", name);
    const std::optional<FileHandle> file = _downloadedFiles->moduleFile(_assetsPath, fileName);
    return _resources.add(make<DestroyableSound>(file ? Sound::fromFile(file->url()) : Sound::silence(fileName)))
        ->sound();
}

std::optional<std::string> AssetsBase::getLocalizedText(std::string_view key) const
{
    Ensure::isNotNull(_localizationService);
    Ensure::isNotNull(_downloadedFiles, "FileManager needs to be set");
    // Only the presence of the file counts here; the service is given the directory, not this
    // file.
    if (!_downloadedFiles->moduleFile(_assetsPath, substitute("{0}{1}", LocalizationService::LOCALIZATION_FILENAME,
                                                              FileManager::JSON_FILE_EXTENSION)))
        return std::nullopt;
    return _localizationService->getLocalizedResourcesFromFile(_assetsPath).getLocalizedText(key);
}

std::optional<std::string> AssetsBase::getLocalizedTextFromEmbeddedResources(std::string_view key,
                                                                             const std::string& languageCode) const
{
    // Needs no downloaded files, so a set made without them can use it.
    Ensure::isNotNull(_localizationService);
    return _localizationService->getEmbeddedLocalizedResources(languageCode).getLocalizedText(key);
}

} // namespace lunko
