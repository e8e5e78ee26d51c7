/*
 * Supplies the create tutorial with its splash pack and its narration, each line asked for by file
 * name. The getters speak of a main and a second figure, while the files name real ones.
 */
#pragma once

#include "library/modules/createmode/tutorial/ICreateTutorialAssets.h"

namespace lunko {

class LunkoTownCreateTutorialAssets final : public OnDemandAssets, public ICreateTutorialAssets {
public:
    LunkoTownCreateTutorialAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                                  Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->createModeRelativePath(), std::move(files),
                         "createmode/CreateTutorialSplash")
    {}

    Ref<Sound> getTutorialNarrationSound() override { return getSoundFromFileName("93_narration"); }
    // These recordings suit the fireman as main figure and the painter as second, so a change in
    // LunkoTownCreateModeTutorialFigures calls for other files here.
    Ref<Sound> getPlaceTutorialMainFigureSound() override { return getSoundFromFileName("99_place_fireman"); }
    Ref<Sound> getPlaceTutorialSecondFigureSound() override { return getSoundFromFileName("102_place_painter"); }
    Ref<Sound> getTutorialMainFigureReadySound() override { return getSoundFromFileName("100_fireman_ready"); }
    Ref<Sound> getTutorialMainFigureSpotSound() override { return getSoundFromFileName("104_fireman_spot"); }
    Ref<Sound> getGreatSound() override { return getSoundFromFileName("103_great"); }
    Ref<Sound> getFantasticSound() override { return getSoundFromFileName("105_fantastic"); }
};

} // namespace lunko
