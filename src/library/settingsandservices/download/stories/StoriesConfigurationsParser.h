#pragma once

#include "library/modules/storiesmode/parse/ValidationStoryVisitor.h"
#include "library/settingsandservices/download/ContentList.h"

namespace lunko {

/// The stories that the device has in the current language.
class IStoriesConfigurationsParser : public virtual ILocalContentList {
public:
    static constexpr const char* ERROR_FILE_VALIDATION_FAILED = "FILE_VALIDATION_FAILED";

    /// What is wrong with a story on the device.
    virtual std::vector<ValidationError> storyValidation(const std::string& storyName) = 0;
    /// With the kind of error, when a validation has found any.
    virtual SingleEvent<const std::string&>& parsingStoriesConfigurationFailedEvent() = 0;
};

class StoriesConfigurationsParser final : public LocalContentList, public IStoriesConfigurationsParser {
public:
    StoriesConfigurationsParser(Ref<IFileManager> fileManager, Ref<IStoriesDirectories> directories,
                                Ref<IStoryTreeWalker> walker);

    std::vector<ValidationError> storyValidation(const std::string& storyName) override;
    SingleEvent<const std::string&>& parsingStoriesConfigurationFailedEvent() override { return _failedEvent; }

private:
    std::string path() const override { return _directories->relativePathForStoriesMetadataFile(); }
    std::string emptyListText() const override { return _directories->storiesMetadataContent(); }

    Ref<IStoriesDirectories> _directories;
    Ref<IStoryTreeWalker> _walker;
    SingleEvent<const std::string&> _failedEvent;
};

} // namespace lunko
