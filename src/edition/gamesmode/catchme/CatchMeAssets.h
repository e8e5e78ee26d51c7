/*
 * Names the sounds, opening movie and score board armature of the tag game behind an interface, so
 * that its users need not know asset paths. Sounds come by two routes: effects go through
 * effect(), which puts the game's folder before the name, while narrations go by bare file name to
 * getSoundFromFileName. The getters keep nothing, so a caller that wants to reuse a sound has to
 * hold on to it, as the controller does with the catch sound.
 */
#pragma once

#include "library/modules/gamesmode/GameAssets.h"

namespace lunko::catchme {

/// Every getter gives a new sound; a narration is read from the games module of the current language.
class ICatchMeAssets : public virtual IGameAssets {
public:
    virtual Ref<Sound> pointSound() = 0;
    virtual Ref<Sound> boardEnterSound() = 0;
    virtual Ref<Sound> boardExitSound() = 0;
    virtual Ref<Sound> levelEnterSound() = 0;
    virtual Ref<Sound> levelChallengeEnterSound() = 0;
    virtual Ref<Sound> levelCountDownSound() = 0;
    virtual Ref<Sound> levelChallengeExitSound() = 0;
    virtual Ref<Sound> scoreEnterSound() = 0;
    virtual Ref<Sound> scoreEnterScoreSound() = 0;
    virtual Ref<Sound> scoreFigureCountSound() = 0;
    virtual Ref<Sound> scoreStarSound() = 0;
    virtual Ref<Sound> scoreExitSound() = 0;
    virtual Ref<Sound> scoreCountingLoopSound() = 0;

    virtual Ref<Sound> tutorialOpeningSound() = 0;
    virtual Ref<Sound> levelLookWhosHidingSound() = 0;
    virtual Ref<Sound> winterNarrationSound() = 0;
    virtual Ref<Sound> doctorBagNarrationSound() = 0;
    virtual Ref<Sound> tutorialPlaceDoctorSound() = 0;
};

class CatchMeAssets final : public GameAssets, public ICatchMeAssets {
public:
    /// The score board's armature.
    static constexpr char SCORE_BOARD[] = "catch_me_ui";

    CatchMeAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                  Ref<IDownloadedFiles> files);

    Ref<Sound> pointSound() override { return effect("PointSound"); }
    Ref<Sound> boardEnterSound() override { return effect("BoardEnter"); }
    Ref<Sound> boardExitSound() override { return effect("BoardExit"); }
    Ref<Sound> levelEnterSound() override { return effect("LevelEnter"); }
    // The string is an asset key, not display text: it goes into the path letter for letter, so it
    // may change only together with the asset's name.
    Ref<Sound> levelChallengeEnterSound() override { return effect("LevelChallangeEnter"); }
    Ref<Sound> levelCountDownSound() override { return effect("LevelCountDown"); }
    Ref<Sound> levelChallengeExitSound() override { return effect("LevelChallangeExit"); }
    Ref<Sound> scoreEnterSound() override { return effect("ScoreEnter"); }
    Ref<Sound> scoreEnterScoreSound() override { return effect("ScoreEnterScore"); }
    Ref<Sound> scoreFigureCountSound() override { return effect("ScoreFigureCount"); }
    Ref<Sound> scoreStarSound() override { return effect("ScoreStar"); }
    Ref<Sound> scoreExitSound() override { return effect("ScoreExit"); }
    Ref<Sound> scoreCountingLoopSound() override { return effect("ScoreCountingLoop"); }

    // These four getters are not declared in ICatchMeAssets but come from the general game assets,
    // so shared game code can ask for them without knowing which game it runs.
    Ref<Sound> getBackgroundSound() override { return effect("BackgroundMusicSound"); }
    std::string openingMovieURL() const override { return "doctor_townsquare/town_tag.mp4"; }
    Ref<Sound> gameOpeningNarration() override { return getSoundFromFileName("51_52_town_tag"); }
    Ref<Sound> gameOpeningSoundFx() override { return effect("GameOpeningFxSounds"); }

    // The name carries no folder, unlike the effects, because the narration depends on the current
    // language.
    Ref<Sound> tutorialOpeningSound() override { return getSoundFromFileName("53_tutorial_opening"); }
    Ref<Sound> levelLookWhosHidingSound() override { return getSoundFromFileName("56_tutorial_lookwhoshiding"); }
    Ref<Sound> winterNarrationSound() override { return getSoundFromFileName("56a_winterNarration"); }
    Ref<Sound> doctorBagNarrationSound() override { return getSoundFromFileName("56b_doctorBagNarration"); }
    Ref<Sound> tutorialPlaceDoctorSound() override { return getSoundFromFileName("55_tutorial_place_doctor"); }

private:
    // Static, so the path depends on nothing but the name.
    static Ref<Sound> effect(std::string_view name);
};

} // namespace lunko::catchme
