#pragma once

#include "library/settingsandservices/download/DownloadPhase.h"
#include "library/settingsandservices/download/games/GameDownloadManager.h"
#include "library/settingsandservices/download/games/GamesConfigurationParser.h"

namespace lunko {

class IGamesDownloadManager : public virtual IDownloadPhase {};

class GamesDownloadManager final : public DownloadPhase, public IGamesDownloadManager {
public:
    GamesDownloadManager(Ref<IGamesConfigurationParser> games, Ref<IGameDownloadManager> gameDownloadManager)
        : DownloadPhase(std::move(games), std::move(gameDownloadManager))
    {}

private:
    void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                     Handler<const ContentItems&, const ContentItems&> onList) override
    {
        provider.gamesDownloadCompleteEvent().set(std::move(onList));
        provider.getGamesMetadata(progressTracker);
    }
};

} // namespace lunko
