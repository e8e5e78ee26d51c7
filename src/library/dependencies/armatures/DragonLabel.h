#pragma once

#include "library/dependencies/armatures/IArmature.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "library/util/DestroyableList.h"

namespace lunko {

/// A localized text as the display of a bone, with the top of the text at the bone. Destroying it empties the bone.
class DragonLabel final : public virtual Object {
public:
    DragonLabel(const Ref<IArmature>& parentArmature, std::string_view boneName,
                const LocalizedTextFieldFactory& textFieldFactory, const std::optional<std::string>& text = {},
                const TextFieldStyle& style = {});
    /// For a bone deeper down.
    DragonLabel(const Ref<Bone>& bone, const LocalizedTextFieldFactory& textFieldFactory,
                const std::optional<std::string>& text = {}, const TextFieldStyle& style = {});

    const Ref<LocalizedTextField>& textField() const { return _textField; }

private:
    void onDestroy() override { _resources.destroy(); }

    DestroyableList _resources;
    Ref<LocalizedTextField> _textField;
};

} // namespace lunko
