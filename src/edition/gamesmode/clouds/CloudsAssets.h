/*
 * Gives the game its sounds and backgrounds. The static getters only build an effect's name and
 * need no instance, while the virtual ones serve narrations and the background, which is state
 * held by the class. To change the background, call loadBackgroundAssets, wait for
 * backgroundLoadedEvent, then call destroyOldBackgroundAndInitNew; from then on
 * currentBackgroundAssets returns the new subset.
 */
#pragma once

#include "library/modules/gamesmode/GameAssets.h"

namespace lunko::clouds {

/// Every sound is a new one. A background is a subset of its own, so that only the one on show takes memory.
class ICloudsAssets : public virtual IGameAssets {
public:
    /// The background on show stays until `destroyOldBackgroundAndInitNew`.
    virtual void loadBackgroundAssets(const std::string& backgroundName) = 0;
    // Carries the name that was passed to loadBackgroundAssets, so the listener knows which
    // background is ready.
    virtual SingleEvent<const std::string&>& backgroundLoadedEvent() = 0;
    // Call it after backgroundLoadedEvent. An armature taken from the old subset has to be
    // destroyed first, as CloudsView::setBackground does.
    virtual void destroyOldBackgroundAndInitNew() = 0;
    /// It holds an armature named after the background.
    virtual const Ref<AssetsSubset>& currentBackgroundAssets() const = 0;

    virtual Ref<Sound> getTutorialPlaceFiremanSound() = 0;
    virtual Ref<Sound> getTutorialLiftHimUpSound() = 0;
    virtual Ref<Sound> getTutorialAnotherToolSound() = 0;
    // Takes one of the four figures that have such a narration; for another name the lookup throws
    // std::out_of_range.
    virtual Ref<Sound> getWrongToolForFigureSound(std::string_view figure) = 0;
    virtual Ref<Sound> getIncorrectLocationLetsTryAgain() = 0;

    // Joins the two with an underscore, so a figure needs an asset of its own for each kind it is
    // asked for.
    static Ref<Sound> resourceForFigure(std::string_view figure, std::string_view kind);
    static Ref<Sound> getFlySound(std::string_view figure) { return resourceForFigure(figure, "FlySound"); }
    static Ref<Sound> getOnBoardSound(std::string_view figure) { return resourceForFigure(figure, "OnBoardSound"); }
    static Ref<Sound> getAnticipationSound(std::string_view figure)
    {
        return resourceForFigure(figure, "AnticipationSound");
    }
    static Ref<Sound> getJumpSound(std::string_view figure) { return resourceForFigure(figure, "JumpSound"); }
    static Ref<Sound> getWrongCharacterSound(std::string_view figure)
    {
        return resourceForFigure(figure, "WrongCharacterSound");
    }
    static Ref<Sound> getHitBirdSound(std::string_view figure) { return resourceForFigure(figure, "HitBirdSound"); }
    static Ref<Sound> getHitElectrocuteSound(std::string_view figure)
    {
        return resourceForFigure(figure, "HitElectrocuteSound");
    }

    // From here on no figure is involved: the name alone picks the asset.
    static Ref<Sound> getArmSound() { return effect("ArmSound"); }
    static Ref<Sound> getFireSound() { return effect("FireSound"); }
    static Ref<Sound> getPoofSound() { return effect("PoofSound"); }
    static Ref<Sound> getBirdHitSound() { return effect("BirdHitSound"); }
    static Ref<Sound> getFlyingSound() { return effect("FlyingSound"); }
    static Ref<Sound> getBlowWindLoopSound() { return effect("BlowWindLoopSound"); }
    static Ref<Sound> getLightningSound() { return effect("LightningSound"); }

    static Ref<Sound> getEnterSound() { return effect("EnterSound"); }
    static Ref<Sound> getStar1Sound() { return effect("Star1Sound"); }
    static Ref<Sound> getStar2Sound() { return effect("Star2Sound"); }
    static Ref<Sound> getStar3Sound() { return effect("Star3Sound"); }
    static Ref<Sound> getFigurePoppingSound() { return effect("FigurePoppingSound"); }
    static Ref<Sound> getAllOutSound() { return effect("AllOutSound"); }
    static Ref<Sound> getLevelSound() { return effect("LevelSound"); }
    static Ref<Sound> getComingSoonSound() { return effect("ComingSoonSound"); }
    static Ref<Sound> getExitSound() { return effect("ExitSound"); }

protected:
    // Adds the game's path, so callers pass the bare name: "ArmSound" becomes
    // games/clouds/ArmSound.
    static Ref<Sound> effect(std::string_view name);
};

class CloudsAssets final : public GameAssets, public ICloudsAssets {
public:
    // These names are the keys to the background packs and also name the armature inside each one,
    // so a change here has to be matched in the art.
    static constexpr char LOCATION_PARK[] = "park";
    static constexpr char LOCATION_SCHOOL[] = "school";
    static constexpr char LOCATION_SHOP[] = "shop";
    static constexpr char LOCATION_TOWNSQUARE[] = "townsquare";
    static constexpr char LOCATION_PARK_TOWNSQUARE[] = "park _townsquare";
    static constexpr char LOCATION_TOWNSQUARE_SCHOOL[] = "townsquare_school";
    static constexpr char LOCATION_SHOP_PARK[] = "shop_park";

    // Passes the base the packs that every level shares. Backgrounds are left out, as they are
    // loaded one by one.
    CloudsAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                 Ref<IDownloadedFiles> files);

    void loadBackgroundAssets(const std::string& backgroundName) override;
    SingleEvent<const std::string&>& backgroundLoadedEvent() override { return _backgroundLoadedEvent; }
    void destroyOldBackgroundAndInitNew() override;
    // Null until the first destroyOldBackgroundAndInitNew.
    const Ref<AssetsSubset>& currentBackgroundAssets() const override { return _currentBackground; }

    Ref<Sound> getBackgroundSound() override { return effect("BackgroundMusicSound"); }
    std::string openingMovieURL() const override { return "fireman_park/cloud_buster.mp4"; }
    Ref<Sound> gameOpeningNarration() override { return getSoundFromFileName("39_41_clouds_busters"); }
    Ref<Sound> gameOpeningSoundFx() override { return effect("GameOpeningFxSound"); }

    Ref<Sound> getTutorialPlaceFiremanSound() override { return getSoundFromFileName("42_tutorial_place_fireman"); }
    Ref<Sound> getTutorialLiftHimUpSound() override { return getSoundFromFileName("43_tutorial_lift_him_up"); }
    Ref<Sound> getTutorialAnotherToolSound() override { return getSoundFromFileName("44_tutorial_another_tool"); }
    Ref<Sound> getWrongToolForFigureSound(std::string_view figure) override;
    Ref<Sound> getIncorrectLocationLetsTryAgain() override;

private:
    void onDestroy() override;

    // Owned here: destroyed when the next background takes over, or with the assets.
    Ref<AssetsSubset> _currentBackground;
    // Loading, or loaded and not yet on show; null once it has become the current one.
    Ref<AssetsSubset> _newBackground;
    SingleEvent<const std::string&> _backgroundLoadedEvent;
};

} // namespace lunko::clouds
