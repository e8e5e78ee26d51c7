#pragma once

#include "library/modules/assets/IAssets.h"
#include "runtime/sound/Sound.h"

namespace lunko {

/// The armatures of a choice, and the files of the downloaded stories. A sound that the device has lost is a moment of
/// silence, and the story is fetched again at the next start.
class IStoryAssets : public virtual IAssets {
public:
    virtual std::string getVideoUrl(const std::string& storyName, const std::string& videoName) const = 0;
    /// A clip's narration.
    virtual Ref<Sound> getSoundForStory(const std::string& storyName, const std::string& videoName) const = 0;
    /// A choice's narration.
    virtual Ref<Sound> getOptionsSound(const std::string& storyName, const std::string& audioName) const = 0;
    virtual Ref<Sound> getSoundEffects(const std::string& storyName, const std::string& videoName) const = 0;
    virtual std::string getVideoNativePath(const std::string& storyName, const std::string& videoName) const = 0;
};

} // namespace lunko
