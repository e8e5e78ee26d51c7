#include "edition/gamesmode/painterpaths/PainterPathsAssets.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Text.h"

namespace lunko::painterpaths {

PainterPathsAssets::PainterPathsAssets(Ref<IToyManager> toyManager,
                                       const Ref<ILanguagesDirectories>& languagesDirectories,
                                       Ref<IFileManager> fileManager)
    : GameAssets(std::move(toyManager), languagesDirectories->gamesModeRelativePath(), std::move(fileManager),
                 {"games/painterpaths/Background", "games/painterpaths/LevelTransition", "games/painterpaths/Tutorial"})
{}

Ref<DisplayObject> PainterPathsAssets::backgroundImage()
{
    if (!_backgroundImage)
        _backgroundImage = getPooledArmature("background");
    return _backgroundImage->display();
}

Ref<Sound> PainterPathsAssets::getFigureSlideSound(std::string_view figureAlias)
{
    using Set = LunkoTownBoardSet;
    for (const char* alias : {Set::CHEF, Set::DOCTOR, Set::PAINTER, Set::FIREMAN}) {
        if (figureAlias == alias)
            return getSound(substitute("games/painterpaths/{0}_slide", alias));
    }
    return nullptr;
}

Ref<Sound> PainterPathsAssets::getSolutionSound(int levelNumber)
{
    if (levelNumber < LEVEL1_ID || levelNumber > LEVEL25_ID)
        return nullptr;
    return getSound(substitute("games/painterpaths/solution{0}", levelNumber));
}

void PainterPathsAssets::initLevelSubsetList()
{
    for (int level = LEVEL1_ID; level <= LEVEL25_ID; ++level)
        addLevelAssetsSubset(level, {substitute("games/painterpaths/levels/Level{0}", artNumberOf(level))});
}

} // namespace lunko::painterpaths
