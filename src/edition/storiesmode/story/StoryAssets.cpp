/*
 * Turns a story's name and a clip's name into something to play. The directories supply the paths
 * and addresses; sounds then pass through existingSound, which asks the downloaded files whether
 * the clip is there. Videos skip that check, so their callers get a path or address even when the
 * file is gone.
 */
#include "edition/storiesmode/story/StoryAssets.h"

namespace lunko {

StoryAssets::StoryAssets(Ref<IToyManager> toyManager, Ref<IDownloadedFiles> files, Ref<IStoriesDirectories> directories)
    : AssetsBase(std::move(toyManager)), _files(std::move(files)), _directories(std::move(directories))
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
    return existingSound(storyName, _directories->absolutePathForStoryAudio(storyName, videoName),
                         _directories->localURLForStoryAudio(storyName, videoName));
}

Ref<Sound> StoryAssets::getOptionsSound(const std::string& storyName, const std::string& audioName) const
{
    return existingSound(storyName, _directories->absolutePathForStoryOption(storyName, audioName),
                         _directories->localURLForStoryOption(storyName, audioName));
}

Ref<Sound> StoryAssets::getSoundEffects(const std::string& storyName, const std::string& videoName) const
{
    return existingSound(storyName, _directories->absolutePathForStorySoundFX(storyName, videoName),
                         _directories->localURLForStorySoundFX(storyName, videoName));
}

std::string StoryAssets::getVideoNativePath(const std::string& storyName, const std::string& videoName) const
{
    return _directories->absolutePathForStoryVideo(storyName, videoName);
}

Ref<Sound> StoryAssets::existingSound(const std::string& storyName, const std::string& nativePath,
                                      const std::string& url) const
{
    // The check takes the native path, while playing takes the URL, so both must name the same
    // file. The silence is labelled with the bare file name: "/a/b/intro.mp3" gives "intro.mp3".
    // Without a slash, rfind gives npos, which plus one wraps to 0 and keeps the whole string.
    if (!_files->hasStoryFile(storyName, nativePath))
        return Sound::silence(nativePath.substr(nativePath.rfind('/') + 1));
    return Sound::fromFile(url);
}

} // namespace lunko
