/*
 * Sets up the screen where a story is selected by passing its art, its narration folder and a
 * table of narrations to the base class, which does the rest.
 */
#pragma once

#include "library/figurelocationselection/FigureLocationSelectionAssets.h"
#include "library/modules/storiesmode/storiesinfo/StoriesInfoView.h"

namespace lunko {

class StoriesInfoAssets final : public FigureLocationSelectionAssets, public IStoriesInfoAssets {
public:
    StoriesInfoAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                      Ref<IDownloadedFiles> files)
        : FigureLocationSelectionAssets(std::move(toyManager), languagesDirectories->storiesModeRelativePath(),
                                        std::move(files), "stories/SelectStory", "80_start", NARRATIONS)
    {}

    /// The narrations that invite each figure to its story, and send it there from anywhere else.
    static constexpr FigureNarrations NARRATIONS[] = {
        {"chef", "81_invite_to_play_chef_school", "86_options_chef", "89_options_chef_school"},
        {"doctor", "84_invite_to_play_doctor_townsquare", "88_options_doctor", "92_options_doctor_townsquare"},
        {"fireman", "83_invite_to_play_fireman_park", "85_options_fireman", "90_options_fireman_park"},
        {"painter", "82_invite_to_play_painter_shop", "87_options_painter", "91_options_painter_shop"},
    };
};

} // namespace lunko
