/*
 * Creates sound players, holds them, and drops each one when it reports its own destruction.
 */
#include "library/media/SoundManager.h"

namespace lunko {

Ref<ISoundPlayer> SoundManager::newSoundPlayer()
{
    return _players.emplace_back(make<SoundPlayer>(Handler<ISoundPlayer*>{this, &SoundManager::unregister}));
}

void SoundManager::unregister(const ISoundPlayer* player)
{
    std::erase_if(_players, [player](const Ref<ISoundPlayer>& held) { return held.get() == player; });
}

void SoundManager::onDestroy()
{
    // The list is emptied first, because each destroyed player calls `unregister`, which would
    // otherwise erase from the vector being iterated.
    for (const Ref<ISoundPlayer>& player : std::exchange(_players, {}))
        if (!player->isDestroyed())
            player->destroy();
    _destroyedFunc(this);
}

} // namespace lunko
