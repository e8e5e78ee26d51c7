#pragma once

#include "library/media/BackgroundMusicPlayer.h"
#include "library/media/SoundManager.h"

#include <vector>

namespace lunko {

/// Where every screen gets its sound manager. There is one for the whole run.
class ISoundMixer : public virtual Object {
public:
    /// The mixer holds it until it is destroyed.
    virtual Ref<ISoundManager> newSoundManager() = 0;
    virtual const Ref<IBackgroundMusicPlayer>& backgroundMusicPlayer() = 0;
};

class SoundMixer final : public ISoundMixer {
public:
    Ref<ISoundManager> newSoundManager() override;
    const Ref<IBackgroundMusicPlayer>& backgroundMusicPlayer() override;

private:
    void onDestroy() override;
    void unregister(const ISoundManager* manager);

    std::vector<Ref<ISoundManager>> _managers;
    Ref<IBackgroundMusicPlayer> _backgroundMusicPlayer;
};

} // namespace lunko
