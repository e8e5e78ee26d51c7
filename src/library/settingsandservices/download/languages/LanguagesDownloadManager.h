/*
 * Fits the generic DownloadPhase to language modules: the base goes from module to module, and the
 * overrides here request the list, fetch one module and record it. Events of the single-module
 * manager lead back into the base, which closes the circle between asking and answering. Parsing
 * has to run before the download, since it supplies the lists, the file names and the tracker that
 * the download relies on. Replacing a module also touches the lists of other languages, because
 * its files are deleted for all of them.
 */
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

// The phase keeps a whole LanguageModuleFileNames for each module, since a module has several
// files and the names travel together with the module's own data.
class LanguagesDownloadManager final
    : public DownloadPhase<LanguagesDownloadManager, LanguageModuleData, LanguageModuleFileNames>,
      public ILanguagesDownloadManager {
public:
    LanguagesDownloadManager(Ref<ILanguagesConfigurationParser> languagesConfigurationsParser,
                             const Ref<ILanguageModuleDownloadManager>& languageModuleDownloadManager)
        : DownloadPhase(languageModuleDownloadManager),
          _languagesConfigurationsParser(std::move(languagesConfigurationsParser)),
          _languageModuleDownloadManager(languageModuleDownloadManager)
    {
        using Self = LanguagesDownloadManager;
        // The names are passed on even when the list is empty, so a module is not passed over here
        // for having no files. One texts file and three narrations give a count of 4.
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
        // Set before the request, so that an answer given during the call is not lost.
        provider.languageDownloadCompleteEvent().set(std::move(onList));
        provider.getLanguagesMetadata(progressTracker);
    }

    void downloadItemMetaData(const LanguageModuleData& moduleData) override
    {
        // The tracker goes on as a weak pointer, so a download in progress does not keep it alive.
        _languageModuleDownloadManager->downloadModuleMetaData(moduleData, _progressTracker);
    }

    // The first parameter is unused because moduleFileNames already carries the module's data in
    // its languageModuleData.
    void downloadItem(const LanguageModuleData&, const LanguageModuleFileNames& moduleFileNames,
                      bool isNewVersion) override
    {
        // Kept in a field, so the reference passed on below points to this object's own copy and
        // not to the caller's.
        _currentModuleDataToDownload = moduleFileNames;
        // A new version first deletes the module's files in every language; otherwise just the
        // missing files are fetched.
        if (isNewVersion)
            _languageModuleDownloadManager->startDownloadActionsForNewModuleVersion(_currentModuleDataToDownload);
        else
            _languageModuleDownloadManager->downloadModule(_currentModuleDataToDownload);
    }

    void deleteDoneFile() override { _languagesConfigurationsParser->deleteDoneFile(); }
    // A new version removes the module's files for every language, so the other languages' lists
    // must stop naming it. Without this they would claim files that are gone, and those languages
    // would not fetch the module again.
    void onReplacing(const LanguageModuleData& moduleData) override
    {
        _languagesConfigurationsParser->forgetModuleInOtherLanguages(moduleData.moduleName);
    }
    // Enters the module in the current language's list alone; the other languages get their entry
    // when they fetch it themselves.
    void recordDownloaded(const LanguageModuleData& moduleData) override
    {
        _languagesConfigurationsParser->updateLocalLanguagesConfigurationFile(moduleData);
    }
    void handleAllDownloaded() override { _languagesConfigurationsParser->handleAllLanguageModulesDownloaded(); }

    // Lets the base use the private phaseFields() and the private fields behind it.
    friend DownloadPhase;
    // Pointers to members, so the base can work on fields that are declared here. The initialisers
    // must follow the order of the members in DownloadPhaseFields.
    static constexpr DownloadPhaseFields<LanguagesDownloadManager, LanguageModuleData, LanguageModuleFileNames>
    phaseFields()
    {
        using Self = LanguagesDownloadManager;
        return {.localList = &Self::_localModulesList,
                .remoteList = &Self::_remoteModuleList,
                .filesNames = &Self::_languagesFilesNames,
                .remoteListIndex = &Self::_remoteModuleListIndex,
                .currentItem = &Self::_currentModuleMetaDataToDownload,
                .progressTracker = &Self::_progressTracker,
                .filesToDownload = &Self::_filesToDownload};
    }

    Ref<ILanguagesConfigurationParser> _languagesConfigurationsParser;
    Ref<ILanguageModuleDownloadManager> _languageModuleDownloadManager;

    std::vector<LanguageModuleData> _localModulesList;
    std::vector<LanguageModuleData> _remoteModuleList;
    std::vector<LanguageModuleFileNames> _languagesFilesNames;
    // Lies before the first module, which has index 0.
    int _remoteModuleListIndex = -1;
    /// The module in work, while parsing and while downloading, ...
    LanguageModuleData _currentModuleMetaDataToDownload;
    /// ... and its files, while downloading.
    LanguageModuleFileNames _currentModuleDataToDownload;
    // May have expired when it is used, since the phase does not own the tracker.
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;
    int _filesToDownload = 0;
};

} // namespace lunko
