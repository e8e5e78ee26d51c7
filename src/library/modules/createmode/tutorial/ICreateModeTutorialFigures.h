#pragma once

#include "runtime/core/Object.h"

#include <string>

namespace lunko {

/// The aliases of the two figures that the tutorial's narrations name.
class ICreateModeTutorialFigures : public virtual Object {
public:
    virtual std::string tutorialMainFigure() const = 0;
    virtual std::string secondTutorialFigure() const = 0;
};

} // namespace lunko
