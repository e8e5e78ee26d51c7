#pragma once

#include <string>
#include <vector>

namespace lunko {

/// An entry of a content list as the list file holds it: a story, a game or a language module.
struct ContentItem {
    std::string name; ///< Also the name of its directory.
    int version = 0;

    bool operator==(const ContentItem&) const = default;
};

using ContentItems = std::vector<ContentItem>;

struct StoryData {
    std::string storyName;
    int storyVersion = 0;

    bool isNewerVersion(int versionNumberToCompare) const { return storyVersion > versionNumberToCompare; }
    bool operator==(const StoryData&) const = default;
};

struct GameData {
    std::string gameName;
    int gameVersion = 0;

    bool isNewerVersion(int versionNumberToCompare) const { return gameVersion > versionNumberToCompare; }
    bool operator==(const GameData&) const = default;
};

struct LanguageModuleData {
    std::string moduleName;
    int moduleVersion = 0;

    bool isNewerVersion(int versionNumberToCompare) const { return moduleVersion > versionNumberToCompare; }
    bool operator==(const LanguageModuleData&) const = default;
};

// What the download that the three kinds share reads of each kind's entry.
inline const std::string& nameOf(const StoryData& story)
{
    return story.storyName;
}
inline const std::string& nameOf(const GameData& game)
{
    return game.gameName;
}
inline const std::string& nameOf(const LanguageModuleData& module)
{
    return module.moduleName;
}
inline int versionOf(const StoryData& story)
{
    return story.storyVersion;
}
inline int versionOf(const GameData& game)
{
    return game.gameVersion;
}
inline int versionOf(const LanguageModuleData& module)
{
    return module.moduleVersion;
}

template <class Data>
ContentItem contentItemOf(const Data& data)
{
    return {nameOf(data), versionOf(data)};
}

template <class Data>
std::vector<Data> contentDataOf(const ContentItems& items)
{
    std::vector<Data> entries;
    entries.reserve(items.size());
    for (const ContentItem& item : items)
        entries.push_back({item.name, item.version});
    return entries;
}

} // namespace lunko
