#pragma once

#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/views/View.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"

namespace lunko {

/// The base of the two pages of the board validation, which put their texts and buttons on the bones of one armature.
/// A page is a view only as the holder of these: it is never on the display itself.
class BoardValidationPage : public View {
protected:
    using Field = Ref<LocalizedTextField>;

    /// White and left-aligned.
    static TextFieldStyle styleOf(int width, int height, int fontSize, bool centerPivot = false)
    {
        return {width, height, fontSize, LocalizedTextField::COLOR_WHITE, TextAlign::Left, "Arial", centerPivot};
    }

    void attach(const Field& field, std::string_view boneName, const std::optional<std::string>& text = {})
    {
        _armature->bone(boneName)->setDisplay(addResourceToDestroy(field)->display());
        field->setText(text);
    }

    void addButton(std::string_view boneName, Handler<std::optional<int>> onRelease)
    {
        const auto button = addResourceToDestroy(DragonButtonFactory::createButtonWithBone(_armature, boneName));
        button->buttonUpEvent().set(std::move(onRelease));
    }

    Ref<IArmature> _armature; ///< None until the page is started.
};

} // namespace lunko
