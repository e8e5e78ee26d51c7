#pragma once

#include "library/modules/storiesmode/parse/StoryTreeWalker.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/modules/storiesmode/play/StoryNodes.h"
#include "library/settingsandservices/download/stories/StoriesConfigurationsParser.h"
#include "library/util/manager/FileManager.h"
#include "runtime/core/Error.h"

namespace lunko {

/// A story whose document on the device cannot be read or does not hold a story that its files can play. By the time
/// it is thrown the story is off the device's list, so the next start fetches it again: it is a damaged download, not
/// a fault of the application's. A story that the server does not hold, as when the application is newer or older
/// than its content, stays as it is, since no start would bring it.
class UnplayableStoryError : public Error {
public:
    using Error::Error;
};

class IStoryParser : public virtual Object {
public:
    /// The first clip of a downloaded story, read and checked against its files anew on every call. Throws an
    /// `UnplayableStoryError` for a story that cannot be played.
    virtual Ref<VideoNode> storyForStoryName(const std::string& storyName) const = 0;
};

class StoryParser final : public IStoryParser {
public:
    StoryParser(Ref<IStoryTreeWalker> treeWalker, Ref<IFileManager> fileManager,
                Ref<IStoriesDirectories> storiesDirectories, Ref<IStoriesConfigurationsParser> storiesList);

    Ref<VideoNode> storyForStoryName(const std::string& storyName) const override;

private:
    /// Leaves the paths of the files that the story names and the device lacks in `missingFiles`.
    Ref<VideoNode> parse(const std::string& storyName, std::vector<std::string>& missingFiles) const;
    void validate(const nlohmann::json& document, const std::string& storyName,
                  std::vector<std::string>& missingFiles) const;

    Ref<IStoryTreeWalker> _treeWalker;
    Ref<IFileManager> _fileManager;
    Ref<IStoriesDirectories> _storiesDirectories;
    Ref<IStoriesConfigurationsParser> _storiesList;
};

} // namespace lunko
