/*
 * Shows a running time as text: `start` hangs a handler on the renderer's frame event that
 * rewrites the text from the time passed, and `stop` takes it off.
 */
#include "library/modules/createmode/recordingUI/TimerClock.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"

namespace lunko {

namespace {

std::string twoDigits(unsigned number)
{
    return (number < 10 ? "0" : "") + toText(number);
}

} // namespace

TimerClock::TimerClock(int width, int height, std::string fontName, double fontSize, Color fontColor)
{
    const TextFormat format{
        .font = std::move(fontName), .size = fontSize, .color = fontColor, .align = TextAlign::Center};
    _textField = addChild(make<TextField>(width, height, "", format, TextField::VerticalAlign::Center));
    reset();
}

void TimerClock::start()
{
    // Takes off an earlier count's handler, so that a second start leaves one count running, from
    // a new zero.
    stop();
    runtime().renderer().enterFrame.add({this, [this, startTime = runtime().now()] {
                                             _textField->setText(
                                                 textFor(static_cast<unsigned>(runtime().now() - startTime)));
                                         }});
}

void TimerClock::stop()
{
    runtime().renderer().enterFrame.remove(this);
}

std::string TimerClock::textFor(unsigned elapsed)
{
    // Hours wrap after a day. 3723045 gives 1, 62 % 60 = 2, 3723 % 60 = 3 and 45, so
    // "01:02:03:45".
    return substitute("{0}:{1}:{2}:{3}", twoDigits(elapsed / 3'600'000 % 24), twoDigits(elapsed / 60'000 % 60),
                      twoDigits(elapsed / 1000 % 60), twoDigits(elapsed % 100));
}

} // namespace lunko
