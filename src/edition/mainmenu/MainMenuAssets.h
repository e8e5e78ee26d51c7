/*
 * Supplies the main menu with its armature, its enter and exit effects and its spoken prompts.
 */
#pragma once

#include "library/modules/assets/NarratedAssets.h"
#include "library/modules/mainmenu/MainMenuView.h"

namespace lunko {

class MainMenuAssets final : public NarratedAssets, public IMainMenuAssets {
public:
    // The directories are needed only during construction, to read the toolbar path that the base
    // class takes.
    MainMenuAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                   Ref<IDownloadedFiles> files)
        : NarratedAssets(std::move(toyManager), directories->toolbarRelativePath(), std::move(files),
                         {"mainmenu/MainMenu"})
    {}

    Ref<Sound> menuEnterSound() override { return getSound("mainmenu/enter"); }
    Ref<Sound> menuExitSound() override { return getSound("mainmenu/exit"); }
    // Narrations are fetched by bare file name, unlike the effects above, whose names carry the
    // menu's folder.
    Ref<Sound> narrationPleasePressButton() override { return getSoundFromFileName("130_please_press_button"); }
    Ref<Sound> narrationButtonOnYourBoard() override { return getSoundFromFileName("131_button_on_your_board"); }
};

} // namespace lunko
