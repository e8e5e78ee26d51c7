#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/modules/storiesmode/story/IStoryAssets.h"

namespace lunko {

class StoryAssets final : public AssetsBase, public IStoryAssets {
public:
    StoryAssets(Ref<IToyManager> toyManager, Ref<IFileManager> fileManager, Ref<IStoriesDirectories> directories);

    std::string getVideoUrl(const std::string& storyName, const std::string& videoName) const override;
    Ref<Sound> getSoundForStory(const std::string& storyName, const std::string& videoName) const override;
    Ref<Sound> getOptionsSound(const std::string& storyName, const std::string& audioName) const override;
    Ref<Sound> getSoundEffects(const std::string& storyName, const std::string& videoName) const override;
    std::string getVideoNativePath(const std::string& storyName, const std::string& videoName) const override;

private:
    Ref<Sound> existingSound(const std::string& nativePath, const std::string& url) const;

    Ref<IFileManager> _fileManager;
    Ref<IStoriesDirectories> _directories;
};

} // namespace lunko
