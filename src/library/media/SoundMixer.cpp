/*
 * Hands out sound managers, holds them until they are destroyed, and creates the music player on
 * first use.
 */
#include "library/media/SoundMixer.h"

namespace lunko {

Ref<ISoundManager> SoundMixer::newSoundManager()
{
    return _managers.emplace_back(make<SoundManager>(Handler<ISoundManager*>{this, &SoundMixer::unregister}));
}

const Ref<IBackgroundMusicPlayer>& SoundMixer::backgroundMusicPlayer()
{
    // The music gets a manager of its own, so destroying a screen's manager does not silence it.
    if (!_backgroundMusicPlayer)
        _backgroundMusicPlayer = make<BackgroundMusicPlayer>(newSoundManager()->newSoundPlayer());
    return _backgroundMusicPlayer;
}

void SoundMixer::unregister(const ISoundManager* manager)
{
    std::erase_if(_managers, [manager](const Ref<ISoundManager>& held) { return held.get() == manager; });
}

void SoundMixer::onDestroy()
{
    // Taken out first, since each manager calls `unregister` while it is being destroyed.
    for (const Ref<ISoundManager>& manager : std::exchange(_managers, {}))
        manager->destroy();
}

} // namespace lunko
