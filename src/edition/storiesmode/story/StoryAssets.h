/*
 * Declares the assets of a playing story: two armatures from the base class, and videos and sounds
 * found by story and clip name. The three sound getters share existingSound, so a missing file
 * never leaves them without a sound to return.
 */
#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/modules/storiesmode/play/StoriesDirectories.h"
#include "library/modules/storiesmode/story/IStoryAssets.h"
#include "library/settingsandservices/download/DownloadedFiles.h"

namespace lunko {

class StoryAssets final : public AssetsBase, public IStoryAssets {
public:
    StoryAssets(Ref<IToyManager> toyManager, Ref<IDownloadedFiles> files, Ref<IStoriesDirectories> directories);

    std::string getVideoUrl(const std::string& storyName, const std::string& videoName) const override;
    Ref<Sound> getSoundForStory(const std::string& storyName, const std::string& videoName) const override;
    Ref<Sound> getOptionsSound(const std::string& storyName, const std::string& audioName) const override;
    Ref<Sound> getSoundEffects(const std::string& storyName, const std::string& videoName) const override;
    std::string getVideoNativePath(const std::string& storyName, const std::string& videoName) const override;

private:
    /// A moment of silence for a file that the device has lost.
    Ref<Sound> existingSound(const std::string& storyName, const std::string& nativePath, const std::string& url) const;

    // Asked about a story's file each time that a sound is wanted, so a file lost later is noticed
    // too.
    Ref<IDownloadedFiles> _files;
    // Gives both forms of a clip's place: the absolute path and the local URL.
    Ref<IStoriesDirectories> _directories;
};

} // namespace lunko
