#pragma once

#include "runtime/core/Object.h"

#include <optional>
#include <string>
#include <vector>

namespace lunko::reciperace {

/// One attempt at a level: who fetches, what it carries, what lies in the basket, and whether the board is listened to.
class IGameState : public virtual Object {
public:
    /// Empties the basket and forgets where the figure stands; the rest stays.
    virtual void reset() = 0;
    /// Throws for an empty alias.
    virtual void setHelpingFigure(const std::string& figureAlias) = 0;
    virtual bool isPlayingFigure(std::string_view figureAlias) const = 0;
    virtual bool isFigureHoldingIngredient() const = 0;
    virtual void updatePlayingFigureCurrentTownLocation(std::string locationAlias) = 0;
    /// "" until it is placed.
    virtual const std::string& getPlayingFigureCurrentLocation() const = 0;
    virtual const std::optional<std::string>& heldIngredient() const = 0;
    /// Which is also the index of the step under way.
    virtual int getNumberOfIngredientsPicked() const = 0;
    /// Into the basket: the figure's hands are empty again.
    virtual void pickIngredient(const std::string& ingredientId) = 0;
    /// In the order in which they went into the basket.
    virtual const std::vector<std::string>& getPickedIngredients() const = 0;
    virtual void setHeldIngredient(std::optional<std::string> ingredientId) = 0;
    virtual void enableAttachDetach() = 0;
    virtual void disableAttachDetach() = 0;
    virtual bool isAttachDetachAllowed() const = 0;
};

class GameState final : public IGameState {
public:
    void reset() override;
    void setHelpingFigure(const std::string& figureAlias) override;
    bool isPlayingFigure(std::string_view figureAlias) const override { return figureAlias == _helpingFigure; }
    bool isFigureHoldingIngredient() const override { return _heldIngredient.has_value(); }
    void updatePlayingFigureCurrentTownLocation(std::string locationAlias) override
    {
        _currentLocation = std::move(locationAlias);
    }
    const std::string& getPlayingFigureCurrentLocation() const override { return _currentLocation; }
    const std::optional<std::string>& heldIngredient() const override { return _heldIngredient; }
    int getNumberOfIngredientsPicked() const override { return static_cast<int>(_pickedIngredients.size()); }
    void pickIngredient(const std::string& ingredientId) override;
    const std::vector<std::string>& getPickedIngredients() const override { return _pickedIngredients; }
    void setHeldIngredient(std::optional<std::string> ingredientId) override
    {
        _heldIngredient = std::move(ingredientId);
    }
    void enableAttachDetach() override { _isAttachDetachAllowed = true; }
    void disableAttachDetach() override { _isAttachDetachAllowed = false; }
    bool isAttachDetachAllowed() const override { return _isAttachDetachAllowed; }

private:
    std::string _helpingFigure;
    std::optional<std::string> _heldIngredient;
    std::vector<std::string> _pickedIngredients;
    std::string _currentLocation;
    bool _isAttachDetachAllowed = false;
};

} // namespace lunko::reciperace
