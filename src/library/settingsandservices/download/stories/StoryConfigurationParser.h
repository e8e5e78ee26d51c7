#pragma once

#include "library/modules/storiesmode/parse/StoryTreeWalker.h"
#include "library/settingsandservices/download/ContentItem.h"
#include "library/settingsandservices/localization/Languages.h"
#include "library/util/manager/File.h"

namespace lunko {

/// The files of one story in one language, in the order of the walk. A name stands here as often as in the story.
struct StoryFileNames {
    std::vector<std::string> soundEffectsFileNames;
    std::vector<std::string> videoFileNames;
    std::vector<std::string> videoNarrationFileNames;
    std::vector<std::string> transitionNarrationsFileNames;
    /// Set once the lists are built.
    StoryData storyData;

    /// A name counts as often as it is listed.
    int fileCount() const
    {
        return static_cast<int>(soundEffectsFileNames.size() + videoFileNames.size() + videoNarrationFileNames.size() +
                                transitionNarrationsFileNames.size());
    }
};

/// Collects the files that a story names. A name that is not plain gives none; a clip or a choice without one throws.
class StoryFilesTreeVisitor final : public IStoryVisitor {
public:
    explicit StoryFilesTreeVisitor(const ILanguages& languages) : _languageCode(languages.currentLanguageCode()) {}

    const StoryFileNames& fileNames() const { return _fileNames; }

    void visitChoiceNode(const nlohmann::json& choice) override;
    void visitVideoNode(const nlohmann::json& clip) override;
    void visitOptionNode(const nlohmann::json&) override {}

private:
    std::string narrationFileName(const std::string& name) const;

    std::string _languageCode;
    StoryFileNames _fileNames;
};

class IStoryConfigurationParser : public virtual Object {
public:
    /// Without its `storyData`. Throws an Error for a file that is not a story document.
    virtual StoryFileNames storyConfiguration(const FileHandle& file) const = 0;
};

class StoryConfigurationParser final : public IStoryConfigurationParser {
public:
    StoryConfigurationParser(Ref<IStoryTreeWalker> walker, Ref<ILanguages> languages)
        : _walker(std::move(walker)), _languages(std::move(languages))
    {}

    StoryFileNames storyConfiguration(const FileHandle& file) const override;

private:
    Ref<IStoryTreeWalker> _walker;
    Ref<ILanguages> _languages;
};

} // namespace lunko
