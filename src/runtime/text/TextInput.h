#pragma once

#include "runtime/display/Keyboard.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextEngine.h"

namespace lunko {

/// Editable text in a box whose top left is its origin. It has no background, takes the focus when touched anywhere in
/// the box, and scrolls to keep its caret in view. Tab moves the focus to the next visible input.
class TextInput : public Sprite, public IKeyboardTarget {
public:
    TextInput(double width, double height, TextFormat format, bool isMultiline = false);
    ~TextInput() override;

    const std::string& text() const;
    /// The limits below apply to typing only.
    void setText(std::string text);

    /// Shown while the text is empty.
    void setPrompt(std::string prompt, TextFormat format);
    /// In characters; 0 is no limit.
    void setMaxChars(int maxChars);
    /// The characters and ranges that may be typed, such as "0-9"; empty allows all.
    void setRestrict(std::string allowed);

    void onText(std::string_view utf8) override;
    void onKey(EditKey key) override;
    void onFocusChanged(bool hasFocus) override;
};

} // namespace lunko
