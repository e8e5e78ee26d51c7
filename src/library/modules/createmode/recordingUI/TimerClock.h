#pragma once

#include "runtime/core/Units.h"
#include "runtime/display/Sprite.h"
#include "runtime/text/TextField.h"

namespace lunko {

/// A camera's running time, centred in a box whose top left is its origin.
class TimerClock final : public Sprite {
public:
    TimerClock(int width, int height, std::string fontName = "Arial", double fontSize = 12, Color fontColor = 0);

    /// Counts from zero, on every frame.
    void start();

    /// The text stays.
    void stop();
    void reset() { _textField->setText(textFor(0)); }

    /// Hours, minutes, seconds, and the last two digits of the milliseconds: "00:00:01:34" for 1234.
    static std::string textFor(unsigned elapsed);

private:
    Ref<TextField> _textField;
};

} // namespace lunko
