#pragma once

#include "library/settingsandservices/localization/Languages.h"
#include "library/util/manager/FileManager.h"

#include <map>

namespace lunko {

/// Texts of one language, by key.
class LocalizedResources {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    explicit LocalizedResources(Texts texts = {}) : _texts(std::move(texts)) {}

    /// None for a key that it lacks.
    std::optional<std::string> getLocalizedText(std::string_view key) const;

private:
    Texts _texts;
};

/// Reads texts, anew at every call.
class ILocalizationService : public virtual Object {
public:
    /// The texts of a downloaded language module, given its directory without a trailing slash. Throws when the file is
    /// missing or broken.
    virtual LocalizedResources getLocalizedResourcesFromFile(const std::string& directory) const = 0;
    /// The texts that ship with the application, for the screens that come before the download.
    virtual LocalizedResources getEmbeddedLocalizedResources(const std::string& languageCode) const = 0;
    virtual const Ref<ILanguages>& languages() const = 0;
};

class LocalizationService final : public ILocalizationService {
public:
    static constexpr const char* LOCALIZATION_FILENAME = "textslocalization";
    static constexpr const char* LOCALIZATIONFILE_TEMPLATE = "{0}/{1}";

    LocalizationService(Ref<IFileManager> fileManager, Ref<ILanguages> languages);

    LocalizedResources getLocalizedResourcesFromFile(const std::string& directory) const override;
    LocalizedResources getEmbeddedLocalizedResources(const std::string& languageCode) const override;
    const Ref<ILanguages>& languages() const override { return _languages; }

private:
    Ref<IFileManager> _fileManager;
    Ref<ILanguages> _languages;
};

} // namespace lunko
