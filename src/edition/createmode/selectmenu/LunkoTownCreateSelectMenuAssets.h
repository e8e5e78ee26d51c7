/*
 * Gives the select menu its art pack, its enter and exit sounds, and the narration for the watch
 * and record buttons.
 */
#pragma once

#include "library/modules/createmode/selectmenu/ICreateSelectMenuAssets.h"

namespace lunko {

class LunkoTownCreateSelectMenuAssets final : public OnDemandAssets, public ICreateSelectMenuAssets {
public:
    // The relative path is the same one that the tutorial, watch and theme assets take from
    // directories.
    LunkoTownCreateSelectMenuAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                                    Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->createModeRelativePath(), std::move(files),
                         "createmode/CreateSelect")
    {}

    Ref<Sound> getSelectEnterSound() override { return getSound("createmode/select_enter"); }
    Ref<Sound> getSelectExitSound() override { return getSound("createmode/select_exit"); }
    // The two button sounds are asked for by bare file name, without the "createmode/" path used
    // above.
    Ref<Sound> getPressWatchButtonSound() override { return getSoundFromFileName("106_watchStory"); }
    Ref<Sound> getPressRecordButtonSound() override { return getSoundFromFileName("108_createStory"); }
};

} // namespace lunko
