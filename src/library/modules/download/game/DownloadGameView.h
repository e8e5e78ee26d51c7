#pragma once

#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "library/modules/download/game/DownloadGameLevelsGenerator.h"

namespace lunko::downloadgame {

/// The finding game of the download screen. It plays on that screen's own armature, until it is destroyed.
class IDownloadGameView : public virtual IView {
public:
    virtual void start() = 0;
};

class DownloadGameView final : public View, public IDownloadGameView {
public:
    DownloadGameView(const Ref<PooledArmature>& armature, IDownloadModeAssets& assets,
                     const Ref<ISoundPlayer>& soundPlayer)
        : _levels(addResourceToDestroy(make<DownloadGameLevelsGenerator>(armature, assets, soundPlayer)))
    {}

    void start() override
    {
        IDownloadGameLevel& level = *_levels->getNextLevel();
        level.levelFinishedEvent().set({this, &DownloadGameView::start});
        level.start();
    }

private:
    Ref<DownloadGameLevelsGenerator> _levels;
};

} // namespace lunko::downloadgame
