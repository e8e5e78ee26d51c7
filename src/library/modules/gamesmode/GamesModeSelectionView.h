/*
 * Fits the shared figure and location selection screen to the games by giving it the name
 * "story_select" and the animation names of its buttons.
 */
#pragma once

#include "library/figurelocationselection/FigureLocationSelectionView.h"

namespace lunko {

class IGamesModeSelectionAssets : public virtual IFigureLocationSelectionAssets {};
class IGamesModeSelectionView : public virtual IFigureLocationSelectionView {};

class GamesModeSelectionView final : public FigureLocationSelectionView, public IGamesModeSelectionView {
public:
    GamesModeSelectionView(Ref<IGamesModeSelectionAssets> assets, Ref<IBoardSet> aliases)
        : FigureLocationSelectionView(std::move(assets), "story_select", std::move(aliases))
    {}

private:
    // The slots "a" and "b" give "a_b_game" here and "a_b_game_down" below.
    std::string animationButtonFigureUpTemplate() const override { return "{0}_{1}_game"; }
    std::string animationButtonFigureDownTemplate() const override { return "{0}_{1}_game_down"; }
};

} // namespace lunko
