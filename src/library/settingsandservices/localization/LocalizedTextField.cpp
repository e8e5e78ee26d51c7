/*
 * Wraps a text field in a sprite that callers place, so that the field can shift inside it without
 * disturbing their coordinates. Each setText measures the laid-out lines and moves the field until
 * they start at the padding.
 */
#include "library/settingsandservices/localization/LocalizedTextField.h"

namespace lunko {
namespace {

constexpr double PADDING = 5;
constexpr double PARAGRAPH_SPACING = 2;

TextFormat formatOf(const TextFieldStyle& style, bool isRightToLeft)
{
    return {.font = style.fontName,
            .size = static_cast<double>(style.fontSize),
            .color = style.fontColor,
            .align = style.alignment,
            .isRightToLeft = isRightToLeft,
            .paragraphSpacing = PARAGRAPH_SPACING};
}

} // namespace

// The padding comes off both sides: the default style of 1000 by 150 gives a field of 990 by 140.
LocalizedTextField::LocalizedTextField(bool isRightToLeft, const TextFieldStyle& style)
    : _display(make<Sprite>()), _field(make<TextField>(style.width - 2 * PADDING, style.height - 2 * PADDING, "",
                                                       formatOf(style, isRightToLeft))),
      _hasCenterPivot(style.centerPivot)
{
    _display->addChild(_field);
}

void LocalizedTextField::onDestroy()
{
    _field->destroy();
    _display->destroy();
}

void LocalizedTextField::addUI(Sprite& container, double x, double y)
{
    container.addChild(_display)->setPosition(x, y);
}

void LocalizedTextField::removeUI(Sprite& container)
{
    container.removeChild(_display);
}

void LocalizedTextField::setText(const std::optional<std::string>& text)
{
    _field->setText(text.value_or(""));

    // Wherever the alignment has put the lines in their box, the display begins with them.
    const Rect lines = _field->textBounds();
    // If a centred text 200 wide starts at 395 in its box, the field moves to -390, the lines
    // start at 5 and the pivot lands at 105, their middle.
    _field->setPosition(PADDING - lines.x, PADDING);
    if (_hasCenterPivot)
        _display->setPivot({PADDING + lines.width / 2, 0});
}

void LocalizedTextField::clearText()
{
    _field->setText({});
}

SingleEvent<>& LocalizedTextField::touchEvent()
{
    // The check keeps a second request from registering the listener twice.
    if (!_field->touched.hasListener(this))
        _field->touched.add({this, &LocalizedTextField::onTouch});
    return _touchEvent;
}

void LocalizedTextField::onTouch(TouchEvent& touch)
{
    if (touch.phase == TouchPhase::Ended)
        _touchEvent.invoke();
}

} // namespace lunko
