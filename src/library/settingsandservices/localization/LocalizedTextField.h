#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lunko {

/// How a LocalizedTextField looks, in design units: `{.width = 600, .fontSize = 48}`.
struct TextFieldStyle {
    int width = 1000; ///< Of the box in which the text is laid out.
    int height = 150;
    int fontSize = 30;
    Color fontColor = 0xFFFFFF;
    TextAlign alignment = TextAlign::Center;
    std::string fontName = "Verdana";
    bool centerPivot = true; ///< Whether its x is the middle of the visible text rather than the left edge.
};

/// A text in the writing direction of a language. What it shows is as wide as the text, not as the box.
class LocalizedTextField final : public virtual Object {
public:
    static constexpr Color COLOR_WHITE = 0xFFFFFF;
    static constexpr Color COLOR_BLUE = 0x66CCFF;
    static constexpr Color COLOR_RED = 0xFF4444;
    static constexpr Color COLOR_GRAY = 0x999999;
    static constexpr Color COLOR_DARK_GRAYISH_RED = 0x5C5959;

    explicit LocalizedTextField(bool isRightToLeft, const TextFieldStyle& style = {});

    /// `y` is the top edge.
    void addUI(Sprite& container, double x = 0, double y = 0);
    void removeUI(Sprite& container);
    /// What `addUI` adds, for use as a bone's display.
    const Ref<Sprite>& display() const { return _display; }

    const std::string& text() const { return _field->text(); }
    bool isRightToLeft() const { return _field->format().isRightToLeft; }
    /// No text shows as an empty one.
    void setText(const std::optional<std::string>& text);
    /// Keeps the pivot.
    void clearText();

    /// Raised when a touch on the text ends. Until someone asks for this slot, the text lets touches through.
    SingleEvent<>& touchEvent();

private:
    void onDestroy() override;
    void onTouch(TouchEvent& touch);

    Ref<Sprite> _display;
    Ref<TextField> _field;
    bool _hasCenterPivot;
    SingleEvent<> _touchEvent;
};

} // namespace lunko
