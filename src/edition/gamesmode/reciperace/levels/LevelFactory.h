#pragma once

#include "edition/gamesmode/reciperace/levels/RecipeRaceLevel.h"

namespace lunko::reciperace {

class IRecipeRaceLevelFactory : public ILevelFactory {
public:
    /// A step drawn afresh: the right ingredient at any of the three locations, as likely at each.
    virtual ScatteredIngredients generateScatteredIngredientsInterval() = 0;
    /// Any figure but the chef, each as likely.
    virtual std::string generateHelpingFigure() = 0;
};

/// What the game's factories share. It makes no level of its own.
class LevelFactory : public IRecipeRaceLevelFactory {
public:
    explicit LevelFactory(int levelNumber) : _levelNumber(levelNumber) {}

    /// Throws: each kind of level has its own factory.
    Ref<ILevel> generateLevel() override;
    ScatteredIngredients generateScatteredIngredientsInterval() override;
    std::string generateHelpingFigure() override;

protected:
    int levelNumber() const { return _levelNumber; }
    /// A level of that many steps, each drawn, with a drawn figure.
    Ref<ILevel> generateDrawnLevel(int steps);

private:
    int _levelNumber;
};

/// The omelette: the painter fetches an egg from the park.
class TutorialLevelFactory final : public LevelFactory {
public:
    using LevelFactory::LevelFactory;

    Ref<ILevel> generateLevel() override;
};

/// A level of `STEPS` drawn steps.
template <int STEPS>
class LevelWithIngredientsFactory final : public LevelFactory {
public:
    using LevelFactory::LevelFactory;

    Ref<ILevel> generateLevel() override { return generateDrawnLevel(STEPS); }
};

using LevelWith1IngredientsFactory = LevelWithIngredientsFactory<1>;
using LevelWith2IngredientsFactory = LevelWithIngredientsFactory<2>;
using LevelWith3IngredientsFactory = LevelWithIngredientsFactory<3>;
using LevelWith4IngredientsFactory = LevelWithIngredientsFactory<4>;

} // namespace lunko::reciperace
