#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/languages/LanguageModuleDownloadManager.h"
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"

namespace lunko {

class ILanguagesDownloadManager : public virtual IDownloadPhase {};

class LanguagesDownloadManager final : public DownloadPhase, public ILanguagesDownloadManager {
public:
    LanguagesDownloadManager(const Ref<ILanguagesConfigurationParser>& modules,
                             Ref<ILanguageModuleDownloadManager> languageModuleDownloadManager)
        : DownloadPhase(modules, std::move(languageModuleDownloadManager)), _modules(modules)
    {}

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
