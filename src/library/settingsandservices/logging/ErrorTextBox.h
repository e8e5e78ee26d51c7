#pragma once

#include "runtime/text/TextField.h"

namespace lunko {

/// Shows errors in red over the screen, for developers.
class ErrorTextBox {
public:
    /// The first call takes everything else off the overlay and gives the box its size.
    void append(const std::string& text, int width, int height);

private:
    Ref<TextField> _field;
};

} // namespace lunko
