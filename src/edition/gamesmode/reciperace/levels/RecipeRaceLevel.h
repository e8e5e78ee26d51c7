#pragma once

#include "library/modules/gamesmode/level/LevelsGenerator.h"

#include <map>
#include <string>
#include <vector>

namespace lunko::reciperace {

/// One step: the ingredient that lies at each of the park, the town square and the shop.
using ScatteredIngredients = std::map<std::string, std::string, std::less<>>;

/// A recipe to fetch: a step for each ingredient, and the figure that fetches them. It stays the same through every
/// retry.
class IRecipeRaceLevel : public ILevel {
public:
    /// A copy. Counted from 0, below the number of steps.
    virtual ScatteredIngredients getScatteredIngredients(int stepIndex) const = 0;
    /// The number of steps, which the basket must hold.
    virtual int getRequiredNumberOfIngredients() const = 0;
    virtual const std::string& getHelpingFigure() const = 0;
    /// Throws for the chef, who only cooks.
    virtual void setHelpingFigure(std::string figureAlias) = 0;
    virtual int getLevelNumber() const = 0;
    virtual void setLevelNumber(int levelNumber) = 0;
};

class RecipeRaceLevel final : public IRecipeRaceLevel {
public:
    explicit RecipeRaceLevel(std::vector<ScatteredIngredients> steps) : _steps(std::move(steps)) {}

    ScatteredIngredients getScatteredIngredients(int stepIndex) const override { return _steps.at(stepIndex); }
    int getRequiredNumberOfIngredients() const override { return static_cast<int>(_steps.size()); }
    const std::string& getHelpingFigure() const override { return _helpingFigure; }
    void setHelpingFigure(std::string figureAlias) override;
    int getLevelNumber() const override { return _levelNumber; }
    void setLevelNumber(int levelNumber) override { _levelNumber = levelNumber; }

private:
    std::vector<ScatteredIngredients> _steps;
    std::string _helpingFigure;
    int _levelNumber = 0;
};

} // namespace lunko::reciperace
