/*
 * Shows the lost-connection animation with a localized text on it. The constructor starts the
 * load, and all that is visible is built in onAssetsReady.
 */
#include "library/modules/reconnectmode/ReconnectModeView.h"

#include "library/dependencies/armatures/DragonLabel.h"

namespace lunko {

ReconnectModeView::ReconnectModeView(Ref<IReconnectModeAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory)
    : _assets(addResourceToDestroy(std::move(assets))), _textFieldFactory(std::move(textFieldFactory))
{
    // Set before beginLoad(), so that the ready event finds its handler however soon it comes.
    _assets->assetsReadyEvent().set({this, &ReconnectModeView::onAssetsReady});
    _assets->beginLoad();
}

void ReconnectModeView::onAssetsReady()
{
    const Ref<PooledArmature> armature = addResourceToDestroy(_assets->getPooledArmature(TOY_MANAGEMENT_ARMATURE_NAME));
    addChild(armature->display());
    const TextFieldStyle style{.width = 1000, .height = 300, .fontSize = 40, .fontName = "Rokkitt-Bold"};
    // The label goes on before the animation starts, so the text is there from the start.
    addResourceToDestroy(
        make<DragonLabel>(armature, "text_11", *_textFieldFactory, _assets->getConnectionFailedText(), style));
    armature->play(LOST_ANIMATION_NAME);
}

} // namespace lunko
