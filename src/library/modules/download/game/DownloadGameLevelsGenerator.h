#pragma once

#include "library/modules/download/game/Level.h"

namespace lunko::downloadgame {

/// Owns the five pictures, and deals them round and round.
class DownloadGameLevelsGenerator final : public virtual Object {
public:
    DownloadGameLevelsGenerator(const Ref<IArmature>& armature, IDownloadModeAssets& assets,
                                const Ref<ISoundPlayer>& soundPlayer);

    const Ref<IDownloadGameLevel>& getNextLevel() { return _levels[_levelsDealt++ % _levels.size()]; }

private:
    void onDestroy() override;

    std::vector<Ref<IDownloadGameLevel>> _levels;
    std::size_t _levelsDealt = 0;
};

} // namespace lunko::downloadgame
