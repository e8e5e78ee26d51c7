/*
 * Tells the content services where stories, games and downloaded content live, and which content
 * version this build supports.
 */
#pragma once

#include "library/modules/gamesmode/GamesDirectories.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/settingsandservices/SystemConfig.h"
#include "library/settingsandservices/download/contentversion/ContentVersionManager.h"
#include "runtime/Runtime.h"

namespace lunko {

class LunkoTownContentVersionSettings final : public IContentVersionSettings {
public:
    std::string contentRelativePath() const override { return "com/orvix/lunkotown/"; }
    // The {0} is left in the text for the caller to fill. The slash before it is added here, so a
    // contentUrl that already ends in one would yield two.
    std::string baseURLTemplate() const override { return runtime().device().deployment.contentUrl + "/{0}/"; }
    // Debug targets ask for a different content version from the others, so both numbers need
    // attention when the content changes.
    int supportedContentVersion() const override { return SystemConfig::isTargetDebug() ? 1002 : 4002; }
};

class LunkoTownStoriesDirectoriesSettings final : public IStoriesDirectoriesSettings {
public:
    std::string relativePathRootDirectory() const override { return "com/orvix/lunkotown/storiesmode/stories/"; }
};

class LunkoTownGamesDirectoriesSettings final : public IGamesDirectoriesSettings {
public:
    std::string relativeRootDirectory() const override { return "com/orvix/lunkotown/gamesmode/games/"; }
};

} // namespace lunko
