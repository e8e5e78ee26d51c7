#pragma once

#include "runtime/core/Units.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextPicture.h"

namespace lunko {

/// Editable text in a box whose top left is its origin. It has no background, takes the focus when touched anywhere in
/// the box, and scrolls to keep its caret in view. A single line lies at the box's middle height. Tab moves the focus
/// to the next visible input.
class TextInput : public Sprite, public IKeyboardTarget {
public:
    TextInput(double width, double height, TextFormat format, bool isMultiline = false);

    const std::string& text() const { return _block.text; }
    /// The limits below apply to typing only.
    void setText(std::string text);

    /// Shown while the text is empty.
    void setPrompt(std::string prompt, TextFormat format);
    /// The text, or else the prompt.
    const std::string& shownText() const { return shownBlock().text; }
    /// In characters; 0 is no limit.
    void setMaxChars(int maxChars) { _maxChars = maxChars; }
    /// The characters and ranges that may be typed, such as "0-9"; empty allows all.
    void setRestrict(std::string allowed);

    void onText(std::string_view utf8) override;
    void onKey(EditKey key) override;
    void onFocusChanged(bool hasFocus) override;

protected:
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point point) override;

private:
    const TextBlock& shownBlock() const { return _block.text.empty() ? _prompt : _block; }
    bool accepts(char32_t character) const;
    void erase(std::size_t begin, std::size_t end);
    void moveCaret(std::size_t byteIndex);
    void onTouch(const TouchEvent& touch);
    void focusNextInput();
    void drawCaret(DrawList& list, const Matrix& toPixels, double opacity) const;

    Rect _box;
    TextBlock _block;
    TextBlock _prompt;
    bool _isMultiline;
    int _maxChars = 0;
    std::u32string _allowed;

    bool _hasFocus = false;
    std::size_t _caret = 0; ///< A byte index.
    Rect _caretBounds;
    Milliseconds _caretMoveTime = 0;
    Point _scroll; ///< The point of the column at the box's top left.
    mutable TextPicture _picture;
};

} // namespace lunko
