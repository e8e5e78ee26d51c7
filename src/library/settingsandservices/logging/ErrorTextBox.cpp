/*
 * Creates a bordered text field on the stage's overlay when the first error arrives and lengthens
 * its text with each one.
 */
#include "library/settingsandservices/logging/ErrorTextBox.h"

#include "runtime/Runtime.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

const TextFormat FORMAT{.size = 40, .color = 0xFF0000};
constexpr Color BORDER_COLOR = 0x000000;

Ref<Sprite> makeBorder(double width, double height)
{
    auto border = make<Sprite>();
    // The edges lie inside the box: at 800 by 600 the bottom one is at y 599 and the right one at
    // x 799.
    for (const Rect& edge :
         {Rect{0, 0, width, 1}, Rect{0, height - 1, width, 1}, Rect{0, 0, 1, height}, Rect{width - 1, 0, 1, height}})
        border->addChild(make<Quad>(edge.width, edge.height, BORDER_COLOR))->setPosition(edge.x, edge.y);
    return border;
}

} // namespace

void ErrorTextBox::append(const std::string& text, int width, int height)
{
    // Once the field exists, the width and height of later calls are ignored.
    if (!_field) {
        Sprite& overlay = runtime().stage().overlay();
        overlay.removeChildren();
        _field = overlay.addChild(makeBorder(width, height))
                     ->addChild(make<TextField>(width, height, "UNCAUGHT ERROR ", FORMAT));
    }
    _field->setText(_field->text() + text);
}

} // namespace lunko
