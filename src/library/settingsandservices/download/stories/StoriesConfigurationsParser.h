#pragma once

#include "library/modules/storiesmode/parse/ValidationStoryVisitor.h"
#include "library/settingsandservices/download/ContentList.h"

namespace lunko {

/// The stories that the device has in the current language. Every failure throws an Error.
class IStoriesConfigurationsParser : public virtual Object {
public:
    static constexpr const char* ERROR_FILE_VALIDATION_FAILED = "FILE_VALIDATION_FAILED";

    /// Creates an empty list when there is none.
    virtual std::vector<StoryData> parse() = 0;
    /// Enters a story whose files have all arrived.
    virtual void updateLocalStoriesFile(const StoryData& storyData) = 0;

    /// What is wrong with a story on the device.
    virtual std::vector<ValidationError> storyValidation(const std::string& storyName) = 0;
    /// With the kind of error, when a validation has found any.
    virtual SingleEvent<const std::string&>& parsingStoriesConfigurationFailedEvent() = 0;

    // The list's DoneFile says that no download of its stories has been left unfinished.
    virtual void handleAllStoriesDownloaded() = 0;
    virtual void deleteDoneFile() = 0;

    /// Takes a story that cannot be played off the list and leaves the list incomplete, so that the next start fetches
    /// it again like any story that is missing. Its files stay, and those that are whole are not fetched again; the
    /// DoneFiles of those at `missingFiles`, paths that the device has found missing, go first, so that they are.
    virtual void forgetStory(const std::string& storyName, const std::vector<std::string>& missingFiles) = 0;
    /// Whether the server held the story in the current language when the device asked last. One that it did not
    /// hold would never come again, and is not worth forgetting.
    virtual bool isStoryOnServer(const std::string& storyName) const = 0;
};

class StoriesConfigurationsParser final : public LocalContentList, public IStoriesConfigurationsParser {
public:
    StoriesConfigurationsParser(Ref<IFileManager> fileManager, Ref<IStoriesDirectories> directories,
                                Ref<IStoryTreeWalker> walker);

    std::vector<StoryData> parse() override { return readItems<StoryData>(); }
    void updateLocalStoriesFile(const StoryData& storyData) override { setItem(contentItemOf(storyData)); }

    std::vector<ValidationError> storyValidation(const std::string& storyName) override;
    SingleEvent<const std::string&>& parsingStoriesConfigurationFailedEvent() override { return _failedEvent; }

    void handleAllStoriesDownloaded() override { createListDoneFile(); }
    void deleteDoneFile() override { deleteListDoneFile(); }

    void forgetStory(const std::string& storyName, const std::vector<std::string>& missingFiles) override
    {
        for (const std::string& file : missingFiles)
            deleteDoneFileOf(file);
        forgetItem(storyName);
    }
    bool isStoryOnServer(const std::string& storyName) const override { return isListedOnServer(storyName); }

private:
    std::string path() const override { return _directories->relativePathForStoriesMetadataFile(); }
    std::string emptyListText() const override { return _directories->storiesMetadataContent(); }
    std::string remotePath() const override
    {
        return _directories->relativePathForRemoteStoriesMetadata() + _directories->storiesMetadataFileName();
    }

    Ref<IStoriesDirectories> _directories;
    Ref<IStoryTreeWalker> _walker;
    SingleEvent<const std::string&> _failedEvent;
};

} // namespace lunko
