#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/languages/LanguageModuleDownloadManager.h"
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"

namespace lunko {

/// The language modules phase: the modules list of the current language, each module's metadata file, then each
/// module's texts and narrations in that language. The sequencer runs it last.
class ILanguagesDownloadManager : public virtual Object {
public:
    virtual void startLanguagesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                       IDownloadProvider& metadataProvider) = 0;
    virtual SingleEvent<int>& languagesParsingCompleteEvent() = 0;

    virtual void startLanguagesDownload() = 0;
    virtual SingleEvent<>& languagesDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& languagesDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

class LanguagesDownloadManager final : public DownloadPhase, public ILanguagesDownloadManager {
public:
    LanguagesDownloadManager(const Ref<ILanguagesConfigurationParser>& modules,
                             Ref<ILanguageModuleDownloadManager> languageModuleDownloadManager)
        : DownloadPhase(modules, std::move(languageModuleDownloadManager)), _modules(modules)
    {}

    void startLanguagesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                               IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& languagesParsingCompleteEvent() override { return parsingCompleteEvent(); }

    void startLanguagesDownload() override { startDownload(); }
    SingleEvent<>& languagesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& languagesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { cancelDownloads(); }

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const ContentItems&, const ContentItems&> onList) override
    {
        provider.languageDownloadCompleteEvent().set(std::move(onList));
        provider.getLanguagesMetadata(progressTracker);
    }

    void onReplacing(const LanguageModuleData& module) override { _modules->forgetModuleInOtherLanguages(module.name); }

    Ref<ILanguagesConfigurationParser> _modules;
};

} // namespace lunko
