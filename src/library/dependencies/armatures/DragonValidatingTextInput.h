#pragma once

#include "library/dependencies/armatures/IArmature.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "library/util/DestroyableList.h"
#include "runtime/text/TextInput.h"

#include <functional>
#include <optional>
#include <string>

namespace lunko {

struct TextInputStyle {
    int width = 0;
    int height = 0;
    std::string fontName = "Verdana";
    int fontSize = 30;
    Color fontColor = 0x000000;
    bool multiline = false;
};

/// What may be typed, what passes, and what to say when it does not.
struct Validation {
    /// In ECMAScript syntax. A match anywhere in the text passes.
    struct Pattern {
        std::string expression;
        bool ignoresCase = false;
    };

    std::optional<std::string> warningMessageText;
    TextFieldStyle warningStyle;
    int maxChars = 0;                         ///< 0 is no limit.
    std::string inputRestrict;                ///< Characters and ranges, such as "0-9"; empty allows all.
    std::optional<Pattern> regularExpression; ///< Without one, any text but the empty one passes.
};

/// A text input inside an armature, which shows the armature's warning when what was typed does not pass.
class DragonValidatingTextInput final : public virtual Object {
public:
    /// Stands on the bone "text_input" of the child armature of the named bone, and shows `defaultText` while empty.
    DragonValidatingTextInput(const Ref<IArmature>& armature, std::string_view inputParentBoneName,
                              const TextInputStyle& style, const std::optional<std::string>& defaultText);

    /// The named bone is the warning; the bone "warning_message" of its child armature gets the text. Call this or its
    /// sibling once, before `validate` and `resetValidation`.
    void initValidation(const LocalizedTextFieldFactory& textFieldFactory, const Ref<IArmature>& armature,
                        std::string_view validationDisplayBoneName, const Validation& validation);
    /// The text goes into another bone's child armature than that of the warning.
    void initValidationWithDisplayBoneAndValidatingBoneDifferent(const LocalizedTextFieldFactory& textFieldFactory,
                                                                 const Ref<IArmature>& armature,
                                                                 std::string_view validationParentBoneName,
                                                                 std::string_view validationDisplayBoneName,
                                                                 const Validation& validation);
    /// The text must also be a number within these, both included. A maximum of 0 turns that off.
    void setMaxAndMinConditions(int maximum, int minimum);

    /// Shows or hides the warning.
    bool validate();
    bool isValidated() const { return _isValidated; }
    /// Hides the warning.
    void resetValidation() { setWarningVisible(false); }

    void show() { _input->setVisible(true); }
    void hide() { _input->setVisible(false); }

    const std::string& text() const { return _input->text(); }
    void setText(std::string text) { _input->setText(std::move(text)); }
    void resetText() { setText({}); }

private:
    void onDestroy() override;
    bool isInRange() const;
    void setWarningVisible(bool isVisible);

    DestroyableList _resources;
    Ref<TextInput> _input;
    Ref<DisplayObject> _warningDisplay;
    Ref<Bone> _warningMessageBone;
    std::function<bool(const std::string&)> _passes;
    int _maximum = 0;
    int _minimum = 0;
    bool _isValidated = false;
};

} // namespace lunko
