/*
 * Demonstrates with a randomly drawn figure at a randomly drawn location. The figures must be
 * configured before the start; the draw itself happens once the shade is in, and the subclass's
 * animation name decides what the figure's armature plays. When that ends the shade leaves, and
 * the demonstration goes with it.
 */
#include "library/modules/boardguides/FigureBoardGuide.h"

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Ensure.h"

namespace lunko {

FigureBoardGuideView::FigureBoardGuideView(Ref<IBoardGuideAssets> assets, Ref<IBoardSet> boardSet,
                                           std::string animationName)
    : BoardGuideView(std::move(assets)), _boardSet(std::move(boardSet)), _animationName(std::move(animationName))
{}

void FigureBoardGuideView::configureAvailableFiguresForGuide(std::vector<std::string> figureAliases)
{
    _guideAvailableFigures = std::move(figureAliases);
}

void FigureBoardGuideView::startBoardGuide(Ref<Sound> narration)
{
    // Checked before anything loads, since the later draw takes the first of the shuffled names.
    Ensure::arrayIsNotEmpty(_guideAvailableFigures);
    BoardGuideView::startBoardGuide(std::move(narration));
}

void FigureBoardGuideView::onBoardGuideEnterAnimationsComplete()
{
    const std::string figure = ArrayShuffler::shuffleVectorOfStrings(_guideAvailableFigures).at(0);
    // The board set must have at least one location for this draw.
    const std::string location = ArrayShuffler::shuffleVectorOfStrings(_boardSet->locationsAliases()).at(0);

    // The hand reaches in from the middle of the town, so that on a narrow screen it never comes from beyond the edge.
    const Point place = _boardSet->getEstablishingShootLocationPoint(location).value();
    PooledArmature& armature = addDemonstration(substitute(FIGURE_GUIDE_TEMPLATE, figure));
    armature.display()->setPosition(place);
    // A place at three quarters of `MaxWidth` gives -1 and is mirrored; one exactly at the middle
    // keeps 1.
    armature.display()->setScale(place.x > CoordinateSystem::MaxWidth / 2.0 ? -1 : 1, 1);
    armature.play(_animationName, {this, [this] { playExitBoardGuideAnimation(); }});
}

void FigureBoardGuideView::onBoardGuideExitAnimationComplete()
{
    // Comes first because the base call may report the guide finished.
    removeChild(demonstration().display());
    BoardGuideView::onBoardGuideExitAnimationComplete();
}

} // namespace lunko
