#pragma once

#include "library/events/SingleEvent.h"
#include "library/settingsandservices/download/ContentItem.h"
#include "library/settingsandservices/download/IDownloadProgressTracker.h"

namespace lunko {

/// Fetches the server's three content lists, one at a time, and says what in them the device needs.
class IDownloadProvider : public virtual Object {
public:
    /// The items on the device, and those of the server that are new or newer.
    template <class Data>
    using ListEvent = SingleEvent<const std::vector<Data>&, const std::vector<Data>&>;

    virtual void getStoriesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) = 0;
    virtual void getGamesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) = 0;
    virtual void getLanguagesMetadata(const Ref<IDownloadProgressTracker>& progressTracker) = 0;

    virtual ListEvent<StoryData>& storyDownloadCompleteEvent() = 0;
    virtual ListEvent<GameData>& gamesDownloadCompleteEvent() = 0;
    virtual ListEvent<LanguageModuleData>& languageDownloadCompleteEvent() = 0;
    /// A list could not be fetched, or could not be read.
    virtual SingleEvent<>& downloadMetaDataFailedEvent() = 0;

    /// Whether the stories and the language modules of the current language, and the games, are complete on the device.
    virtual bool currentLanguageSupported() const = 0;
};

} // namespace lunko
