#pragma once

#include "library/media/SoundPlayer.h"

#include <vector>

namespace lunko {

/// The sound players of one screen. Destroying it destroys them, which is how a screen falls silent.
class ISoundManager : public virtual Object {
public:
    virtual Ref<ISoundPlayer> newSoundPlayer() = 0;
};

class SoundManager final : public ISoundManager {
public:
    explicit SoundManager(Handler<ISoundManager*> destroyedFunc) : _destroyedFunc(std::move(destroyedFunc)) {}

    Ref<ISoundPlayer> newSoundPlayer() override;

private:
    void onDestroy() override;
    void unregister(const ISoundPlayer* player);

    Handler<ISoundManager*> _destroyedFunc;
    std::vector<Ref<ISoundPlayer>> _players;
};

} // namespace lunko
