/*
 * Declares the tutorial's sounds and art. Fixed narrations are named right here, while those that
 * depend on a location or figure are looked up in the source file. For the extra art, a caller
 * sets a handler on customAssetsReadyEvent, calls one of the load methods, and takes pooled
 * armatures once the event has come.
 */
#pragma once

#include "library/modules/assets/AssetsSubset.h"
#include "library/modules/assets/NarratedAssets.h"
#include "library/modules/tutorialmode/IMainTutorialAssets.h"

namespace lunko {

class TutorialModeAssets final : public NarratedAssets, public IMainTutorialAssets {
public:
    static constexpr const char* SUBSET_LOCATION_NAME = "location";
    static constexpr const char* SUBSET_FIGURES_NAME = "figures";

    TutorialModeAssets(const Ref<IToyManager>& toyManager, const Ref<ILanguagesDirectories>& directories,
                       Ref<IDownloadedFiles> files);

    // Sound effects go through getSound with a path of their own; spoken lines go through
    // getSoundFromFileName with a bare file name.
    Ref<Sound> knockingSound() override { return getSound("tutorial/KnockingSound"); }
    Ref<Sound> narrationFirstSceneEnter() override { return getSoundFromFileName("1_first_scene_enter"); }
    Ref<Sound> narrationLocationPlaceMe() override { return getSoundFromFileName("2_locations_place_me"); }
    Ref<Sound> getLocationPresentSound(std::string_view locationAlias) override;
    Ref<Sound> narrationTeachAboutLunko() override { return getSoundFromFileName("3_teach_you_about_town"); }
    Ref<Sound> narrationLetsMeetFriends() override { return getSoundFromFileName("15_lets_meet_friends"); }
    Ref<Sound> getFriendPresentSound(std::string_view figureAlias) override;
    Ref<Sound> narrationTakeMeToAnotherLocation() override
    {
        return getSoundFromFileName("8_take_me_to_another_place");
    }
    Ref<Sound> narrationLetFunBegin() override { return getSoundFromFileName("23_let_fun_begin"); }
    Ref<Sound> getLocationNotVisitedSound(std::string_view locationAlias) override;
    Ref<Sound> getFriendNotPresentedSound(std::string_view figureAlias) override;

    // The ready event carries no word of which subset has finished, so a caller that starts both
    // must keep count itself.
    void loadFiguresAssets() override { loadSubset(*_figures); }
    void loadLocationAssets() override { loadSubset(*_locations); }
    SingleEvent<>& customAssetsReadyEvent() override { return _customAssetsReadyEvent; }
    Ref<PooledArmature> getLocationCustomArmature(std::string_view armatureName) override;
    Ref<PooledArmature> getFigureCustomArmature(std::string_view armatureName) override;

private:
    // Destroys both subsets before the base class cleans up.
    void onDestroy() override;
    void loadSubset(AssetsSubset& subset);

    Ref<AssetsSubset> _locations;
    Ref<AssetsSubset> _figures;
    // Invoked by either subset when its art is ready.
    SingleEvent<> _customAssetsReadyEvent;
};

} // namespace lunko
