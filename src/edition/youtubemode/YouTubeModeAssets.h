/*
 * Supplies the art and sounds of the YouTube mode. The base class gets the narration folder for
 * the language and the one armature pack; the getters then name fixed files.
 */
#pragma once

#include "library/modules/assets/NarratedAssets.h"
#include "library/modules/youtubemode/YouTubeModeView.h"

namespace lunko {

class YouTubeModeAssets final : public NarratedAssets, public IYouTubeModeAssets {
public:
    YouTubeModeAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                      Ref<IDownloadedFiles> files)
        : NarratedAssets(std::move(toyManager), directories->youtubeModeRelativePath(), std::move(files),
                         {"youtubemode/youtube"})
    {}

    Ref<Sound> getEnterSound() override { return getSound("youtubemode/enter"); }
    Ref<Sound> getExitSound() override { return getSound("youtubemode/exit"); }
    Ref<Sound> getFigureEnterSound() override { return getSound("youtubemode/figure_enter"); }
    Ref<Sound> getFigureExitSound() override { return getSound("youtubemode/figure_exit"); }
    // A spoken line, so it is sought by file name among the narrations, unlike the effects above.
    Ref<Sound> getPlaceSound() override { return getSoundFromFileName("96_PlaceCharacter"); }
};

} // namespace lunko
