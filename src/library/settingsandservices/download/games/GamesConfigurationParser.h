#pragma once

#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/settingsandservices/download/ContentList.h"

namespace lunko {

/// The games whose opening video the device has; one list for all languages.
class IGamesConfigurationParser : public virtual ILocalContentList {};

class GamesConfigurationParser final : public LocalContentList, public IGamesConfigurationParser {
public:
    GamesConfigurationParser(Ref<IFileManager> fileManager, Ref<IGamesDirectories> gamesDirectories)
        : LocalContentList(std::move(fileManager), ContentListFile::GAMES_KEY),
          _directories(std::move(gamesDirectories))
    {}

private:
    std::string path() const override { return _directories->relativePathForGamesMetadataFile(); }
    std::string emptyListText() const override { return _directories->gamesMetadataContent(); }

    Ref<IGamesDirectories> _directories;
};

} // namespace lunko
