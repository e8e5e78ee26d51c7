#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/games/GameDownloadManager.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"

namespace lunko {

/// The games phase: the games list, each game's metadata file, then each game's opening video.
class IGamesDownloadManager : public virtual Object {
public:
    virtual void startGamesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                   IDownloadProvider& metadataProvider) = 0;
    virtual SingleEvent<int>& gamesParsingCompleteEvent() = 0;

    virtual void startGamesDownload() = 0;
    virtual SingleEvent<>& gamesDownloadCompleteEvent() = 0;
    virtual SingleEvent<>& gamesDownloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

class GamesDownloadManager final : public DownloadPhase, public IGamesDownloadManager {
public:
    GamesDownloadManager(Ref<IGamesConfigurationParser> games, Ref<IGameDownloadManager> gameDownloadManager)
        : DownloadPhase(std::move(games), std::move(gameDownloadManager))
    {}

    void startGamesParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                           IDownloadProvider& metadataProvider) override
    {
        startParsing(progressTracker, metadataProvider);
    }
    SingleEvent<int>& gamesParsingCompleteEvent() override { return parsingCompleteEvent(); }

    void startGamesDownload() override { startDownload(); }
    SingleEvent<>& gamesDownloadCompleteEvent() override { return downloadCompleteEvent(); }
    SingleEvent<>& gamesDownloadFailedEvent() override { return downloadFailedEvent(); }
    void cancel() override { cancelDownloads(); }

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const ContentItems&, const ContentItems&> onList) override
    {
        provider.gamesDownloadCompleteEvent().set(std::move(onList));
        provider.getGamesMetadata(progressTracker);
    }
};

} // namespace lunko
