/*
 * Provides the art for the games button and, for the game selection, its pack and the narration
 * for each figure.
 */
#pragma once

#include "library/modules/gamesmode/GamesModeSelectionView.h"
#include "library/modules/gamesmode/GamesModeSwitcherView.h"

namespace lunko {

class GamesModeSwitcherAssets final : public AssetsBase, public IGamesModeSwitcherAssets {
public:
    // No language directory is passed to the base, since only an armature is loaded here.
    explicit GamesModeSwitcherAssets(Ref<IToyManager> toyManager) : AssetsBase(std::move(toyManager))
    {
        addArmatureToLoad("games/GamesButton");
    }
};

class GamesModeSelectionAssets final : public FigureLocationSelectionAssets, public IGamesModeSelectionAssets {
public:
    GamesModeSelectionAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                             Ref<IDownloadedFiles> files)
        : FigureLocationSelectionAssets(std::move(toyManager), languagesDirectories->gamesModeRelativePath(),
                                        std::move(files), "games/SelectGame", "25_start", NARRATIONS)
    {}

private:
    // Being static, the table exists before the base constructor receives it, which an ordinary
    // member would not. Each row begins with a figure's alias from LunkoTownBoardSet; the chef's
    // row then invites to the school and gives the options for the chef and for the chef at
    // school.
    static constexpr FigureNarrations NARRATIONS[] = {
        {"chef", "26_invite_to_play_chef_school", "31_options_chef", "34_options_chef_school"},
        {"doctor", "29_invite_to_play_doctor_townsquare", "33_options_doctor", "37_options_doctor_townsquare"},
        {"fireman", "28_invite_to_play_fireman_park", "30_options_fireman", "35_options_fireman_park"},
        {"painter", "27_invite_to_play_painter_shop", "32_options_painter", "36_options_painter_shop"},
    };
};

} // namespace lunko
