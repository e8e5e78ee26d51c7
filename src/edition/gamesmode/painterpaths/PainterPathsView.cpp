/*
 * Puts the game's background and layers on the display once the assets are there.
 */
#include "edition/gamesmode/painterpaths/PainterPathsView.h"

namespace lunko::painterpaths {

// The base is initialised first and must get a copy of `assets`, because the member takes the
// parameter over afterwards.
PainterPathsView::PainterPathsView(Ref<IPainterPathsAssets> assets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer)
    : GameView(assets, std::move(gameOpeningVideoPlayer)), _assets(std::move(assets))
{}

// The order of the calls is the stacking order: the background goes in first, to lie under every
// layer, and the tutorial last, to lie over the rest. The base runs after that, with the layers in
// place.
void PainterPathsView::onAssetsReady()
{
    addChild(_assets->backgroundImage());
    for (const Ref<Sprite>& layer : {_guideContainer, _drawingContainer, _figurePathContainer, _solutionContainer,
                                     _levelTransitionContainer, _tutorialContainer})
        addChild(layer);
    GameView::onAssetsReady();
}

} // namespace lunko::painterpaths
