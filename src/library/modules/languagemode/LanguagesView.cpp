/*
 * Loads the language screen, wires its buttons and passes their releases on as events. The view
 * keeps no language of its own: its owner answers an arrow's direction by calling
 * updateLanguageButton().
 */
#include "library/modules/languagemode/LanguagesView.h"

#include "library/dependencies/armatures/DragonButton.h"

namespace lunko {

LanguagesView::LanguagesView(Ref<ILanguagesAssets> assets) : _assets(addResourceToDestroy(std::move(assets)))
{
    _assets->assetsReadyEvent().set({this, &LanguagesView::onAssetsReady});
    _assets->beginLoad();
}

void LanguagesView::onAssetsReady()
{
    _armature = addResourceToDestroy(_assets->getPooledArmature(ARMATURE_NAME));
    const auto button = [this](const char* boneName) {
        return addResourceToDestroy(DragonButtonFactory::createButtonWithBone(
            _armature, boneName, {.down = ANIMATION_BUTTON_DOWN, .up = ANIMATION_BUTTON_UP}));
    };
    const auto arrow = [&](const char* boneName, int direction) {
        button(boneName)->buttonUpEvent().set({this, [=, this] { _languageButtonClickedEvent.invoke(direction); }});
    };
    button(CONFIRM_BUTTON_BONE_NAME)->buttonUpEvent().set({this, [this] { _confirmButtonClickedEvent.invoke(); }});
    arrow(LANGUAGE_BUTTON_LEFT_BONE_NAME, DIRECTION_LEFT);
    arrow(LANGUAGE_BUTTON_RIGHT_BONE_NAME, DIRECTION_RIGHT);
    _armature->play(ANIMATION_PLAY);
    // Raised last, since the handler may update the title and show the menu, and both need
    // _armature.
    _assetsReadyEvent.invoke();
}

void LanguagesView::updateLanguageButton(const std::string& languageCode)
{
    // The language code is itself the animation's name, so the title needs one animation for each
    // code that is passed in.
    _armature->child(LANGUAGE_TITLE_BONE_NAME)->play(languageCode);
}

} // namespace lunko
