/*
 * Plays the "switch_modes" demonstration on the shade, with a narration taken from the assets.
 */
#include "library/modules/boardguides/ClickOnBoardGuide.h"

namespace lunko {

void ClickOnBoardGuideView::onAssetsReady()
{
    // Has to precede the base call, which checks for a narration when it sets its countdown.
    setNarrationSound(assets().getDiscoverLunkoNarration());
    BoardGuideView::onAssetsReady();
}

void ClickOnBoardGuideView::onBoardGuideEnterAnimationsComplete()
{
    addDemonstration("guide_switch_modes").play("switch_modes", {this, [this] {
                                                                     // The demonstration and the shade leave together.
                                                                     demonstration().play("exit_switch_modes");
                                                                     playExitBoardGuideAnimation();
                                                                 }});
}

} // namespace lunko
