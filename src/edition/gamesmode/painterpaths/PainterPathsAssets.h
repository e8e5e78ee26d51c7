#pragma once

#include "library/modules/gamesmode/GameAssets.h"

#include <map>

namespace lunko::painterpaths {

class IPainterPathsAssets : public virtual IGameAssets {
public:
    /// The map that the child paints on. Throws until the set is ready.
    virtual Ref<DisplayObject> backgroundImage() = 0;
    /// None for an alias that is not one of the four figures.
    virtual Ref<Sound> getFigureSlideSound(std::string_view figureAlias) = 0;
    /// None for a number that no level has.
    virtual Ref<Sound> getSolutionSound(int levelNumber) = 0;
    virtual Ref<Sound> getTutorialIntroNarration() = 0;
    virtual Ref<Sound> getGreatNarration() = 0;
    virtual Ref<Sound> getGreatFinishNarration() = 0;
    virtual Ref<Sound> getPainterTownNarration() = 0;
    virtual Ref<Sound> getPainterParkNarration() = 0;
    virtual Ref<Sound> getAnotherCharacterNarration() = 0;
};

class PainterPathsAssets final : public GameAssets, public IPainterPathsAssets {
public:
    PainterPathsAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                       Ref<IDownloadedFiles> files);

    /// The number in the names of a level's pack and armatures: its own, but that the first two show each other's art.
    static constexpr int artNumberOf(int levelNumber) { return levelNumber <= 2 ? 3 - levelNumber : levelNumber; }

    Ref<Sound> getBackgroundSound() override { return getSound("games/painterpaths/BackgroundSound"); }
    std::string openingMovieURL() const override { return "painter_shop/painter_paths.mp4"; }
    Ref<Sound> gameOpeningNarration() override { return getSoundFromFileName("58_59_painter_paths"); }
    Ref<Sound> gameOpeningSoundFx() override { return getSound("games/painterpaths/GameOpeningSoundFx"); }

    Ref<DisplayObject> backgroundImage() override;
    Ref<Sound> getFigureSlideSound(std::string_view figureAlias) override;
    Ref<Sound> getSolutionSound(int levelNumber) override;
    Ref<Sound> getTutorialIntroNarration() override { return getSoundFromFileName("60_tutorial_intro"); }
    Ref<Sound> getGreatNarration() override { return getSoundFromFileName("78_great"); }
    Ref<Sound> getGreatFinishNarration() override { return getSoundFromFileName("63_great_finish"); }
    Ref<Sound> getPainterTownNarration() override { return getSoundFromFileName("62_painter_town"); }
    Ref<Sound> getPainterParkNarration() override { return getSoundFromFileName("61_painter_park"); }
    Ref<Sound> getAnotherCharacterNarration() override { return getSoundFromFileName("64_another_character"); }

private:
    void initLevelSubsetList() override;

    Ref<PooledArmature> _backgroundImage;
    /// By level number, from 1.
    std::map<int, Ref<Sound>> _levelSolutionSoundsDictionary;
};

} // namespace lunko::painterpaths
