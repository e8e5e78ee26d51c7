/*
 * Fits the shared figure-and-location selection view to stories by giving it an armature name and
 * two templates for button animation names; the behaviour comes from the base class.
 */
#pragma once

#include "library/figurelocationselection/FigureLocationSelectionView.h"

namespace lunko {

class IStoriesInfoAssets : public virtual IFigureLocationSelectionAssets {};

class IStoriesInfoView : public virtual IFigureLocationSelectionView {};

class StoriesInfoView final : public FigureLocationSelectionView, public IStoriesInfoView {
public:
    static constexpr const char* ARMATURE_NAME = "story_select";

    StoriesInfoView(Ref<IStoriesInfoAssets> assets, Ref<IBoardSet> aliases)
        : FigureLocationSelectionView(std::move(assets), ARMATURE_NAME, std::move(aliases))
    {}

private:
    // The down template below is this one plus _down, so change both together.
    std::string animationButtonFigureUpTemplate() const override { return "{0}_{1}_story"; }
    std::string animationButtonFigureDownTemplate() const override { return "{0}_{1}_story_down"; }
};

} // namespace lunko
