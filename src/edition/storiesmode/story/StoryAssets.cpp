#include "edition/storiesmode/story/StoryAssets.h"

#include "library/util/Ensure.h"

namespace lunko {

StoryAssets::StoryAssets(Ref<IToyManager> toyManager, Ref<IFileManager> fileManager,
                         Ref<IStoriesDirectories> directories)
    : AssetsBase(std::move(toyManager)), _fileManager(std::move(fileManager)), _directories(std::move(directories))
{
    addArmatureToLoad("stories/Options");
    addArmatureToLoad("stories/StoriesButton");
}

std::string StoryAssets::getVideoUrl(const std::string& storyName, const std::string& videoName) const
{
    return _directories->localURLForStoryVideo(storyName, videoName);
}

Ref<Sound> StoryAssets::getSoundForStory(const std::string& storyName, const std::string& videoName) const
{
    return existingSound(_directories->absolutePathForStoryAudio(storyName, videoName),
                         _directories->localURLForStoryAudio(storyName, videoName));
}

Ref<Sound> StoryAssets::getOptionsSound(const std::string& storyName, const std::string& audioName) const
{
    return existingSound(_directories->absolutePathForStoryOption(storyName, audioName),
                         _directories->localURLForStoryOption(storyName, audioName));
}

Ref<Sound> StoryAssets::getSoundEffects(const std::string& storyName, const std::string& videoName) const
{
    return existingSound(_directories->absolutePathForStorySoundFX(storyName, videoName),
                         _directories->localURLForStorySoundFX(storyName, videoName));
}

std::string StoryAssets::getVideoNativePath(const std::string& storyName, const std::string& videoName) const
{
    return _directories->absolutePathForStoryVideo(storyName, videoName);
}

Ref<Sound> StoryAssets::existingSound(const std::string& nativePath, const std::string& url) const
{
    Ensure::isTrue(_fileManager->fileExists(nativePath), "Story audio file was not found: " + nativePath);
    return Sound::fromFile(url);
}

} // namespace lunko
