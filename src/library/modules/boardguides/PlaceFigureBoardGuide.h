/*
 * Specialises the figure guide for the "place_figure" animation. The view fixes that name and
 * leaves the draw of figure and location to its base class, while the controller's base does the
 * sound and the events.
 */
#pragma once

#include "library/modules/boardguides/FigureBoardGuide.h"

namespace lunko {

class IPlaceFigureBoardGuideView : public virtual IFigureBoardGuideView {};

class PlaceFigureBoardGuideView final : public FigureBoardGuideView, public IPlaceFigureBoardGuideView {
public:
    PlaceFigureBoardGuideView(Ref<IBoardGuideAssets> assets, Ref<IBoardSet> boardSet)
        : FigureBoardGuideView(std::move(assets), std::move(boardSet), "place_figure")
    {}
};

/// Shows a figure being put on a location.
class IPlaceFigureBoardGuideViewController : public virtual IFigureBoardGuideViewController {};

class PlaceFigureBoardGuideViewController final : public FigureBoardGuideViewController,
                                                  public IPlaceFigureBoardGuideViewController {
public:
    // The mixer must not be null, as it is passed on by reference.
    PlaceFigureBoardGuideViewController(const Ref<IPlaceFigureBoardGuideView>& view, const Ref<ISoundMixer>& soundMixer)
        : FigureBoardGuideViewController(view, *soundMixer)
    {}
};

} // namespace lunko
