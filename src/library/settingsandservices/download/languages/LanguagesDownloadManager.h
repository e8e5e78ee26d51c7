#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/languages/LanguageModuleDownloadManager.h"
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"

namespace lunko {

/// The language modules phase: the modules list of the current language, each module's metadata file, then each
/// module's texts and narrations in that language. The sequencer runs it last.
class ILanguagesDownloadManager : public virtual Object {
public:
    virtual void startLanguagesDownload() = 0;
    virtual void startLanguagesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                       IDownloadProvider& metadataProvider) = 0;
    virtual SingleEvent<int>& languagesParsingCompleteEvent() = 0;
    virtual SingleEvent<>& languagesDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& languagesDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

class LanguagesDownloadManager final : public DownloadPhase<LanguageModuleData, LanguageModuleFileNames>,
                                       public ILanguagesDownloadManager {
public:
    LanguagesDownloadManager(Ref<ILanguagesConfigurationParser> languagesConfigurationsParser,
                             const Ref<ILanguageModuleDownloadManager>& languageModuleDownloadManager)
        : DownloadPhase(languageModuleDownloadManager),
          _languagesConfigurationsParser(std::move(languagesConfigurationsParser)),
          _languageModuleDownloadManager(languageModuleDownloadManager)
    {
        using Self = LanguagesDownloadManager;
        _languageModuleDownloadManager->moduleMetaDataCompleteEvent().set(
            {this, [this](const LanguageModuleFileNames& moduleFileNames) {
                 onItemParsed(moduleFileNames, static_cast<int>(moduleFileNames.moduleFileNames.size()));
             }});
        _languageModuleDownloadManager->moduleDownloadCompleteEvent().set({this, &Self::onItemDownloaded});
        _languageModuleDownloadManager->moduleDownloadFailedEvent().set({this, &Self::onItemFailed});
    }

    void startLanguagesDownload() override { startDownload(); }
    void startLanguagesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                               IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& languagesParsingCompleteEvent() override { return parsingCompleteEvent(); }
    SingleEvent<>& languagesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& languagesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { _languageModuleDownloadManager->cancel(); }

private:
    void
    requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                Handler<const std::vector<LanguageModuleData>&, const std::vector<LanguageModuleData>&> onList) override
    {
        provider.languageDownloadCompleteEvent().set(std::move(onList));
        provider.getLanguagesMetadata(progressTracker);
    }

    void downloadItemMetaData(const LanguageModuleData& moduleData) override
    {
        _languageModuleDownloadManager->downloadModuleMetaData(moduleData, progressTracker());
    }

    void downloadItem(const LanguageModuleData&, const LanguageModuleFileNames& moduleFileNames,
                      bool isNewVersion) override
    {
        if (isNewVersion)
            _languageModuleDownloadManager->startDownloadActionsForNewModuleVersion(moduleFileNames);
        else
            _languageModuleDownloadManager->downloadModule(moduleFileNames);
    }

    void deleteDoneFile() override { _languagesConfigurationsParser->deleteDoneFile(); }
    void onReplacing(const LanguageModuleData& moduleData) override
    {
        _languagesConfigurationsParser->forgetModuleInOtherLanguages(moduleData.moduleName);
    }
    void recordDownloaded(const LanguageModuleData& moduleData) override
    {
        _languagesConfigurationsParser->updateLocalLanguagesConfigurationFile(moduleData);
    }
    void handleAllDownloaded() override { _languagesConfigurationsParser->handleAllLanguageModulesDownloaded(); }

    Ref<ILanguagesConfigurationParser> _languagesConfigurationsParser;
    Ref<ILanguageModuleDownloadManager> _languageModuleDownloadManager;
};

} // namespace lunko
