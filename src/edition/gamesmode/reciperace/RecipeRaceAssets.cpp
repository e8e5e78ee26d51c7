/*
 * Resolves the sounds whose names depend on an argument and registers the asset subsets. The
 * constructor hands GameAssets the four subsets shared by the whole game; initLevelSubsetList adds
 * two more for each level.
 */
#include "edition/gamesmode/reciperace/RecipeRaceAssets.h"

#include "edition/LunkoTownBoardSet.h"
#include "library/util/Text.h"

namespace lunko::reciperace {

RecipeRaceAssets::RecipeRaceAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& languagesDirectories,
                                   Ref<IDownloadedFiles> files)
    : GameAssets(std::move(toyManager), languagesDirectories, std::move(files),
                 {Kitchen, Characters, recipe_race_ui, recipe_race_tutorial})
{}

Ref<Sound> RecipeRaceAssets::effect(std::string_view name)
{
    return getSound(substitute("games/reciperace/{0}", name));
}

Ref<Sound> RecipeRaceAssets::getFigureWillGetItSound(std::string_view figureAlias)
{
    using Set = LunkoTownBoardSet;
    if (figureAlias == Set::DOCTOR)
        return getSoundFromFileName("75_doctor_will_get_it");
    if (figureAlias == Set::PAINTER)
        return getSoundFromFileName("73_painter_will_get_it");
    if (figureAlias == Set::FIREMAN)
        return getSoundFromFileName("74_fireman_will_get_it");
    // The chef has no line either, so a caller must be ready for null.
    return nullptr;
}

Ref<Sound> RecipeRaceAssets::makingRecipeSound(int number)
{
    // Keeps a name outside the range from being requested at all; 0 and 4 both give null.
    if (number < 1 || number > 3)
        return nullptr;
    return effect(substitute("making_recipe_{0}_sound", number));
}

void RecipeRaceAssets::initLevelSubsetList()
{
    // Both ends are included. A level value of 7 registers the paths ending in "IngredientsLevel7"
    // and "DishLevel7" under key 7.
    for (int level = LEVEL1_ID; level <= LEVEL25_ID; ++level)
        addLevelAssetsSubset(level,
                             {substitute("{0}{1}", IngredientsLevel, level), substitute("{0}{1}", DishLevel, level)});
}

} // namespace lunko::reciperace
