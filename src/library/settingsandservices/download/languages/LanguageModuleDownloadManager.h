#pragma once

#include "library/settingsandservices/download/ItemDownloadManager.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

struct LanguageModuleFileNames {
    /// The texts file, if there is one, then the narrations. Names that are not plain are left out.
    std::vector<std::string> moduleFileNames;
    /// Set once the list is built.
    LanguageModuleData languageModuleData;
};

class ILanguageModuleConfigurationParser : public virtual Object {
public:
    /// Without its `languageModuleData`. Throws an Error for a file that is not a module's metadata.
    virtual LanguageModuleFileNames languageModuleConfiguration(const FileHandle& file) const = 0;
};

class LanguageModuleConfigurationParser final : public ILanguageModuleConfigurationParser {
public:
    LanguageModuleFileNames languageModuleConfiguration(const FileHandle& file) const override;
};

/// Downloads one language module at a time: first its metadata file, later its files in the current language.
class ILanguageModuleDownloadManager : public virtual Object {
public:
    /// Fetches the files that are missing.
    virtual void downloadModule(const LanguageModuleFileNames& moduleFileNames) = 0;
    virtual SingleEvent<>& moduleDownloadCompleteEvent() = 0;
    /// With the module's files and its `languageModuleData`.
    virtual SingleEvent<const LanguageModuleFileNames&>& moduleMetaDataCompleteEvent() = 0;
    /// Deletes the module's files in every language, then downloads.
    virtual void startDownloadActionsForNewModuleVersion(const LanguageModuleFileNames& moduleFileNames) = 0;
    /// The metadata file or one of the files could not be had. Once for each request.
    virtual SingleEvent<>& moduleDownloadFailedEvent() = 0;
    virtual void downloadModuleMetaData(const LanguageModuleData& moduleData,
                                        std::weak_ptr<IDownloadProgressTracker> progressTracker) = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

/// A module is one list, its files in the current language.
class LanguageModuleDownloadManager final : public ItemDownloadManager, public ILanguageModuleDownloadManager {
public:
    LanguageModuleDownloadManager(Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader,
                                  Ref<IFileManager> fileManager,
                                  Ref<ILanguageModuleConfigurationParser> languageModuleConfigurationParser,
                                  Ref<ILanguagesDirectories> languagesDirectories);

    void downloadModule(const LanguageModuleFileNames& moduleFileNames) override;
    SingleEvent<>& moduleDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<const LanguageModuleFileNames&>& moduleMetaDataCompleteEvent() override
    {
        return _moduleMetaDataCompleteEvent;
    }
    void startDownloadActionsForNewModuleVersion(const LanguageModuleFileNames& moduleFileNames) override;
    SingleEvent<>& moduleDownloadFailedEvent() override { return downloadFailedEvent(); }
    void downloadModuleMetaData(const LanguageModuleData& moduleData,
                                std::weak_ptr<IDownloadProgressTracker> progressTracker) override;
    void cancel() override { ItemDownloadManager::cancel(); }

private:
    ContentDirectory directoryOf(const std::string& moduleName) const;
    /// Of the module in work.
    std::vector<FileList> lists() const;

    Ref<ILanguageModuleConfigurationParser> _parser;
    Ref<ILanguagesDirectories> _directories;
    SingleEvent<const LanguageModuleFileNames&> _moduleMetaDataCompleteEvent;

    // The module in work: the one whose metadata file is fetched, then the one whose files are.
    LanguageModuleData _moduleData;
    LanguageModuleFileNames _fileNames;
};

} // namespace lunko
