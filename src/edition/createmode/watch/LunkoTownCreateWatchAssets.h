/*
 * Gives the watch screen its art pack and the sounds for entering, leaving, and opening or closing
 * the screen.
 */
#pragma once

#include "library/modules/createmode/watch/ICreateWatchAssets.h"

namespace lunko {

class LunkoTownCreateWatchAssets final : public OnDemandAssets, public ICreateWatchAssets {
public:
    LunkoTownCreateWatchAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                               Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->createModeRelativePath(), std::move(files),
                         "createmode/CreateWatch")
    {}

    // Each of these sounds is asked for by its path under "createmode/", with no narration among
    // them, so a new effect follows the same pattern.
    Ref<Sound> getWatchEnterSound() override { return getSound("createmode/watch_enter"); }
    Ref<Sound> getWatchExitSound() override { return getSound("createmode/watch_exit"); }
    Ref<Sound> getWatchOpenScreenSound() override { return getSound("createmode/watch_open_screen"); }
    Ref<Sound> getWatchCloseScreenSound() override { return getSound("createmode/watch_close_screen"); }
};

} // namespace lunko
