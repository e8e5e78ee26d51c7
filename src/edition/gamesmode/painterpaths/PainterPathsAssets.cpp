/*
 * Supplies the painter game's map, sounds and level packs. Solution sounds are fetched for all
 * levels at construction, while slide sounds are looked up on request and the map is taken on
 * first use.
 */
#include "edition/gamesmode/painterpaths/PainterPathsAssets.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Text.h"

#include <map>

namespace lunko::painterpaths {

namespace {

// Only the last part of the sound's name: getFigureSlideSound() puts "games/painterpaths/" before
// it.
const std::map<std::string_view, const char*> SLIDE_SOUNDS{
    {LunkoTownBoardSet::CHEF, "ChefSlideLoopSound"},
    {LunkoTownBoardSet::DOCTOR, "DoctorSlideLoopSound"},
    {LunkoTownBoardSet::PAINTER, "PainterSlideLoopSound"},
    {LunkoTownBoardSet::FIREMAN, "FiremanSlideLoopSound"},
};

} // namespace

PainterPathsAssets::PainterPathsAssets(Ref<IToyManager> toyManager,
                                       const Ref<ILanguagesDirectories>& languagesDirectories,
                                       Ref<IDownloadedFiles> files)
    : GameAssets(std::move(toyManager), languagesDirectories, std::move(files),
                 {"games/painterpaths/Background", "games/painterpaths/LevelTransition", "games/painterpaths/Tutorial"})
{
    // Solution sounds go by the level's own number, not by artNumberOf(), so level 1 has
    // Solution1Sound although its art is number 2.
    for (int level = LEVEL1_ID; level <= LEVEL25_ID; ++level)
        _levelSolutionSoundsDictionary[level] = getSound(substitute("games/painterpaths/Solution{0}Sound", level));
}

Ref<DisplayObject> PainterPathsAssets::backgroundImage()
{
    // Taken once and kept, so later calls return the display of the same armature.
    if (!_backgroundImage)
        _backgroundImage = getPooledArmature("background");
    return _backgroundImage->display();
}

Ref<Sound> PainterPathsAssets::getFigureSlideSound(std::string_view figureAlias)
{
    const auto found = SLIDE_SOUNDS.find(figureAlias);
    return found == SLIDE_SOUNDS.end() ? nullptr : getSound(substitute("games/painterpaths/{0}", found->second));
}

Ref<Sound> PainterPathsAssets::getSolutionSound(int levelNumber)
{
    const auto found = _levelSolutionSoundsDictionary.find(levelNumber);
    return found == _levelSolutionSoundsDictionary.end() ? nullptr : found->second;
}

void PainterPathsAssets::initLevelSubsetList()
{
    for (int level = LEVEL1_ID; level <= LEVEL25_ID; ++level) {
        // The subset is registered under the level's number but names the art's: level 1 gets
        // GuidesLevel2, level 2 gets GuidesLevel1, and level 3 gets GuidesLevel3.
        const int art = artNumberOf(level);
        addLevelAssetsSubset(level, {substitute("games/painterpaths/levels/GuidesLevel{0}", art),
                                     substitute("games/painterpaths/levels/Level{0}Solution", art),
                                     substitute("games/painterpaths/levels/PathsLevel{0}", art)});
    }
}

} // namespace lunko::painterpaths
