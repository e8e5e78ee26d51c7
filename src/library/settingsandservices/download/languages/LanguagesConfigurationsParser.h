#pragma once

#include "library/settingsandservices/download/ContentList.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

/// The language modules that the device has in the current language. Every failure throws an Error.
class ILanguagesConfigurationParser : public virtual Object {
public:
    /// Creates an empty list when there is none.
    virtual std::vector<LanguageModuleData> parse() = 0;
    /// Enters a module whose files have all arrived.
    virtual void updateLocalLanguagesConfigurationFile(const LanguageModuleData& moduleData) = 0;

    // The list's DoneFile says that no download of its modules has been left unfinished.
    virtual void handleAllLanguageModulesDownloaded() = 0;
    virtual void deleteDoneFile() = 0;

    /// Takes the module off the other languages' lists and leaves those incomplete, so that each of these languages
    /// fetches it again when it is next chosen. A list that cannot be read is set aside, and left incomplete too: it
    /// may have held the module.
    virtual void forgetModuleInOtherLanguages(const std::string& moduleName) = 0;
    /// Takes a module off the current language's list, and leaves the list incomplete, when the device has lost its
    /// file at `filePath`, so that the next start fetches that file again.
    virtual void forgetModuleFile(const std::string& moduleName, const std::string& filePath) = 0;
    /// Whether the server held the module in the current language when the device asked last.
    virtual bool isModuleOnServer(const std::string& moduleName) const = 0;
};

class LanguagesConfigurationsParser final : public LocalContentList, public ILanguagesConfigurationParser {
public:
    LanguagesConfigurationsParser(Ref<IFileManager> fileManager, Ref<ILanguagesDirectories> languagesDirectories,
                                  Ref<ILanguages> languages);

    std::vector<LanguageModuleData> parse() override { return readItems<LanguageModuleData>(); }
    void updateLocalLanguagesConfigurationFile(const LanguageModuleData& moduleData) override
    {
        setItem(contentItemOf(moduleData));
    }

    void handleAllLanguageModulesDownloaded() override { createListDoneFile(); }
    void deleteDoneFile() override { deleteListDoneFile(); }

    void forgetModuleInOtherLanguages(const std::string& moduleName) override;
    void forgetModuleFile(const std::string& moduleName, const std::string& filePath) override
    {
        forgetFileOf(moduleName, filePath);
    }
    bool isModuleOnServer(const std::string& moduleName) const override { return isListedOnServer(moduleName); }

private:
    std::string path() const override { return _directories->relativePathForLanguagesMetadataFile(); }
    std::string emptyListText() const override { return _directories->languagesMetadataContent(); }
    std::string remotePath() const override
    {
        return _directories->relativePathForRemoteLanguagesMetadata() + _directories->languagesMetadataFileName();
    }

    Ref<ILanguagesDirectories> _directories;
    Ref<ILanguages> _languages;
};

} // namespace lunko
