#pragma once

#include <string>
#include <vector>

namespace lunko {

/// An entry of a content list: a story, a game or a language module.
struct ContentItem {
    std::string name; ///< Also the name of its directory.
    int version = 0;

    bool isNewerVersion(int versionNumberToCompare) const { return version > versionNumberToCompare; }
    bool operator==(const ContentItem&) const = default;
};

using ContentItems = std::vector<ContentItem>;

using StoryData = ContentItem;
using GameData = ContentItem;
using LanguageModuleData = ContentItem;

} // namespace lunko
