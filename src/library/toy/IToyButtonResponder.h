#pragma once

#include "runtime/core/Object.h"

namespace lunko {

/// Is told about the board's button.
class IToyButtonResponder : public virtual Object {
public:
    virtual void onButtonDown() = 0;
    virtual void onButtonUp() = 0;
};

} // namespace lunko
