/*
 * Puts a localized text field into a sprite and makes that sprite the display of a bone. Field,
 * sprite and bone wrapper all go into `_resources`, so destroying that list undoes the whole
 * label.
 */
#include "library/dependencies/armatures/DragonLabel.h"

#include "library/dependencies/armatures/DestroyableBone.h"
#include "library/modules/assets/DestroyableResources.h"

namespace lunko {

DragonLabel::DragonLabel(const Ref<IArmature>& parentArmature, std::string_view boneName,
                         const LocalizedTextFieldFactory& textFieldFactory, const std::optional<std::string>& text,
                         const TextFieldStyle& style)
    : DragonLabel(parentArmature->bone(boneName), textFieldFactory, text, style)
{}

// `_resources` is declared before `_textField` and so already exists when the initializer adds the
// new field to it.
DragonLabel::DragonLabel(const Ref<Bone>& bone, const LocalizedTextFieldFactory& textFieldFactory,
                         const std::optional<std::string>& text, const TextFieldStyle& style)
    : _textField(_resources.add(textFieldFactory.create(style)))
{
    _textField->setText(text);
    const Ref<Sprite> container = _resources.add(make<DestroyableSprite>());
    _textField->addUI(*container);
    _resources.add(make<DestroyableBone>(bone));
    bone->setDisplay(container);
}

} // namespace lunko
