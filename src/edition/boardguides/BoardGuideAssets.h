/*
 * Provides the board guides with their art pack and narration, leaving the loading to the
 * NarratedAssets base.
 */
#pragma once

#include "library/modules/assets/NarratedAssets.h"
#include "library/modules/boardguides/BoardGuideView.h"

namespace lunko {

class BoardGuideAssets final : public NarratedAssets, public IBoardGuideAssets {
public:
    // Only the board guides' relative path is taken from directories; the other two references are
    // moved into the base.
    BoardGuideAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                     Ref<IDownloadedFiles> files)
        : NarratedAssets(std::move(toyManager), directories->boardGuidesRelativePath(), std::move(files),
                         {"boardguides/ClickOnBoardGuide"})
    {}

    Ref<Sound> getDiscoverLunkoNarration() override { return getSoundFromFileName("24_discover_lunko_town"); }
};

} // namespace lunko
