#pragma once

#include "library/modules/storiesmode/parse/StoryTreeWalker.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/modules/storiesmode/play/StoryNodes.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

class IStoryParser : public virtual Object {
public:
    /// The first clip of a downloaded story, read and checked against its files anew on every call. Throws for a story
    /// that cannot be played.
    virtual Ref<VideoNode> storyForStoryName(const std::string& storyName) const = 0;
};

class StoryParser final : public IStoryParser {
public:
    StoryParser(Ref<IStoryTreeWalker> treeWalker, Ref<IFileManager> fileManager,
                Ref<IStoriesDirectories> storiesDirectories);

    Ref<VideoNode> storyForStoryName(const std::string& storyName) const override;

private:
    void validate(const nlohmann::json& document, const std::string& storyName) const;

    Ref<IStoryTreeWalker> _treeWalker;
    Ref<IFileManager> _fileManager;
    Ref<IStoriesDirectories> _storiesDirectories;
};

} // namespace lunko
