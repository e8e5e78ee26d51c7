/*
 * Edits UTF-8 text at a caret kept as a byte index, and draws the part of it that the box shows.
 * An edit changes the text first and then calls `moveCaret`, which measures anew, scrolls and
 * restarts the blinking. Drawing and touches rely on the scroll stored there, so a change of the
 * text or the prompt has to be followed by that call.
 */
#include "runtime/text/TextInput.h"

#include "runtime/Runtime.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Stage.h"
#include "runtime/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace lunko {
namespace {

constexpr Milliseconds BLINK_PERIOD = 1000;
constexpr double CARET_WIDTH = 3;

bool isControl(char32_t character)
{
    return character < U' ' || character == U'\x7F';
}

bool isAmong(char32_t character, std::u32string_view allowed)
{
    while (!allowed.empty()) {
        // A "-" makes a range only between two characters: "0-9_" allows the digits and "_", while
        // in "a-" both characters stand for themselves.
        const bool isRange = allowed.size() >= 3 && allowed[1] == U'-';
        if (character >= allowed[0] && character <= allowed[isRange ? 2 : 0])
            return true;
        allowed.remove_prefix(isRange ? 3 : 1);
    }
    return false;
}

/// Moves a window along one axis as little as brings `begin` to `end` into it, and never past the content's end.
double scrolled(double offset, double window, double begin, double end, double contentEnd)
{
    // With a window of 100, content ending at 250 and an offset of 0, a caret from 180 to 183
    // gives 83, which puts its end at the window's edge. `begin` is applied last, so it wins when
    // the wanted part is larger than the window.
    offset = std::min(offset, std::max(0.0, contentEnd - window));
    return std::min(std::max(offset, end - window), begin);
}

void collectInputs(DisplayObject& object, std::vector<TextInput*>& inputs)
{
    // Returning here leaves out all that the object contains as well. An input comes before those
    // inside it, and Tab follows this order.
    if (object.opacity() <= 0 || !object.isTouchable())
        return;
    if (auto* input = dynamic_cast<TextInput*>(&object))
        inputs.push_back(input);
    for (DisplayObject* inner : object.contents())
        collectInputs(*inner, inputs);
}

} // namespace

TextInput::TextInput(double width, double height, TextFormat format, bool isMultiline)
    : _box{0, 0, width, height}, _block{.format = std::move(format), .width = width, .wraps = isMultiline},
      _isMultiline(isMultiline)
{
    touched.add({this, &TextInput::onTouch});
}

void TextInput::setText(std::string text)
{
    _block.text = std::move(text);
    moveCaret(_block.text.size());
}

void TextInput::setPrompt(std::string prompt, TextFormat format)
{
    _prompt = {std::move(prompt), std::move(format), _box.width};
    // The caret keeps its place; the call is for the scroll, which depends on the block shown.
    moveCaret(_caret);
}

void TextInput::setRestrict(std::string allowed)
{
    _allowed = utf8::decode(allowed);
}

void TextInput::onText(std::string_view typed)
{
    std::string accepted;
    // The limit counts characters, not bytes, and refused ones do not use it up: with a limit of
    // 5, the text "abc" and only digits allowed, typing "1x2y3" adds "12".
    std::size_t count = utf8::decode(text()).size();
    while (!typed.empty() && (_maxChars == 0 || count < std::size_t(_maxChars))) {
        const std::string_view sequence = typed.substr(0, utf8::next(typed, 0));
        typed.remove_prefix(sequence.size());
        if (accepts(utf8::decode(sequence).front())) {
            accepted += sequence;
            ++count;
        }
    }
    _block.text.insert(_caret, accepted);
    moveCaret(_caret + accepted.size());
}

void TextInput::onKey(EditKey key)
{
    const std::size_t before = utf8::previous(text(), _caret);
    const std::size_t after = utf8::next(text(), _caret);
    switch (key) {
    case EditKey::Backspace: return erase(before, _caret);
    case EditKey::Delete: return erase(_caret, after);
    case EditKey::Left: return moveCaret(before);
    case EditKey::Right: return moveCaret(after);
    case EditKey::Home: return moveCaret(0);
    case EditKey::End: return moveCaret(text().size());
    case EditKey::Enter: return _isMultiline ? onText("\n") : runtime().stage().setFocus(nullptr);
    case EditKey::Tab: return focusNextInput();
    }
}

void TextInput::onFocusChanged(bool hasFocus)
{
    // Set before `moveCaret`, which follows the caret only while the input has the focus.
    _hasFocus = hasFocus;
    moveCaret(text().size());
}

void TextInput::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    const Matrix columnToPixels = toPixels * Matrix{.tx = -_scroll.x, .ty = -_scroll.y};
    // The area is the scrolled window in the column's coordinates, and the matrix moves it back
    // onto the box: with a scroll of 40 and a width of 200, the part from 40 to 240 lands at 0 to
    // 200.
    _picture.draw(list, shownBlock(), {_scroll.x, _scroll.y, _box.width, _box.height}, columnToPixels, opacity);
    drawCaret(list, columnToPixels, opacity);
    Sprite::draw(list, toPixels, opacity);
}

Rect TextInput::boundsIn(const Matrix& space) const
{
    return space.map(_box).united(Sprite::boundsIn(space));
}

DisplayObject* TextInput::hitTestLocal(Point point)
{
    return _box.contains(point) ? this : Sprite::hitTestLocal(point);
}

bool TextInput::accepts(char32_t character) const
{
    if (isControl(character) && !(_isMultiline && character == U'\n'))
        return false;
    return _allowed.empty() || isAmong(character, _allowed);
}

void TextInput::erase(std::size_t begin, std::size_t end)
{
    _block.text.erase(begin, end - begin);
    moveCaret(begin);
}

void TextInput::moveCaret(std::size_t byteIndex)
{
    _caret = byteIndex;
    _caretMoveTime = runtime().now();
    _caretBounds = runtime().text().caretAt(_block, _caret);
    _caretBounds.width = CARET_WIDTH;

    const Rect content = runtime().text().measure(shownBlock());
    // Without the focus, the empty rectangle brings the text back to its start. The caret's width
    // is added to the content so that the caret fits behind the last character. A single line is
    // centred instead of scrolled vertically: 16 high in a box of 40, it gets -12, which `draw`
    // turns into a shift down by 12.
    const Rect wanted = _hasFocus ? _caretBounds : Rect{};
    _scroll = {scrolled(_scroll.x, _box.width, wanted.x, wanted.right(), content.right() + CARET_WIDTH),
               _isMultiline ? scrolled(_scroll.y, _box.height, wanted.y, wanted.bottom(), content.bottom())
                            : (content.height - _box.height) / 2};
}

void TextInput::onTouch(const TouchEvent& touch)
{
    const std::optional<Matrix> toLocal = toStage().inverted();
    if (touch.phase != TouchPhase::Began || !toLocal)
        return;
    // Found before the focus changes, since `onFocusChanged` may scroll the text away from under
    // the touch. It also puts the caret at the end, so the touched place is set after it.
    const std::size_t byteIndex = runtime().text().byteIndexAt(_block, toLocal->map(touch.position) + _scroll);
    runtime().stage().setFocus(this);
    moveCaret(byteIndex);
}

void TextInput::focusNextInput()
{
    std::vector<TextInput*> inputs;
    for (const Ref<Sprite>& layer : runtime().stage().layers())
        collectInputs(*layer, inputs);
    // An input that was not collected, being hidden or untouchable, leaves the focus where it is.
    // After the last input comes the first.
    if (const auto self = std::ranges::find(inputs, this); self != inputs.end())
        runtime().stage().setFocus(self + 1 == inputs.end() ? inputs.front() : self[1]);
}

void TextInput::drawCaret(DrawList& list, const Matrix& toPixels, double opacity) const
{
    // Time counts from the caret's last move, so the caret shows at once after each edit: it is
    // visible at 1250 ms, 250 into its period, and hidden at 1700.
    if (_hasFocus && std::fmod(runtime().now() - _caretMoveTime, BLINK_PERIOD) < BLINK_PERIOD / 2)
        list.add({.frame = _caretBounds}, toPixels, opacity, _block.format.color);
}

} // namespace lunko
