#pragma once

#include "library/settingsandservices/download/ItemDownloadManager.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

struct LanguageModuleFileNames {
    /// The texts file, if there is one, then the narrations. Names that are not plain are left out.
    std::vector<std::string> moduleFileNames;
};

class ILanguageModuleConfigurationParser : public virtual Object {
public:
    /// Throws an Error for a file that is not a module's metadata.
    virtual LanguageModuleFileNames languageModuleConfiguration(const FileHandle& file) const = 0;
};

class LanguageModuleConfigurationParser final : public ILanguageModuleConfigurationParser {
public:
    LanguageModuleFileNames languageModuleConfiguration(const FileHandle& file) const override;
};

class ILanguageModuleDownloadManager : public virtual IItemDownloadManager {};

/// A module is one list, its files in the current language. A new version deletes those of every language.
class LanguageModuleDownloadManager final : public ItemDownloadManager, public ILanguageModuleDownloadManager {
public:
    LanguageModuleDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                                  Ref<IFileManager> fileManager, Ref<ILanguageModuleConfigurationParser> parser,
                                  Ref<ILanguagesDirectories> languagesDirectories);

private:
    ContentDirectory directoryOf(const std::string& name) const override;
    std::string metadataFileName() const override { return _directories->moduleMetadataFileName(); }
    std::optional<std::vector<FileList>> readMetadata(const std::string& name, const FileHandle& file) const override;

    Ref<ILanguageModuleConfigurationParser> _parser;
    Ref<ILanguagesDirectories> _directories;
};

} // namespace lunko
