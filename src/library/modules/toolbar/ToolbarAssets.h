/*
 * Names the toolbar's resources and leaves fetching them to NarratedAssets. The entrance sound is
 * looked up by a path, the narrations of the four modes by a bare file name through a different
 * base method.
 */
#pragma once

#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

class IToolbarAssets : public virtual IAssets {
public:
    virtual Ref<Sound> toolbarEnterSound() = 0;
    virtual Ref<Sound> toolbarStoriesSound() = 0;
    virtual Ref<Sound> toolbarGamesSound() = 0;
    virtual Ref<Sound> toolbarVideosSound() = 0;
    virtual Ref<Sound> toolbarCreateSound() = 0;
};

class ToolbarAssets final : public NarratedAssets, public IToolbarAssets {
public:
    // The directories are asked for the toolbar's path only here; this class does not keep them.
    ToolbarAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                  Ref<IDownloadedFiles> files)
        : NarratedAssets(std::move(toyManager), directories->toolbarRelativePath(), std::move(files),
                         {"toolbar/Toolbar"})
    {}

    Ref<Sound> toolbarEnterSound() override { return getSound("toolbar/enter"); }
    // The number is part of the file name, so it has to change together with the file.
    Ref<Sound> toolbarStoriesSound() override { return getSoundFromFileName("88_stories"); }
    Ref<Sound> toolbarGamesSound() override { return getSoundFromFileName("89_games"); }
    Ref<Sound> toolbarVideosSound() override { return getSoundFromFileName("90_videos"); }
    Ref<Sound> toolbarCreateSound() override { return getSoundFromFileName("91_create"); }
};

} // namespace lunko
