/*
 * Applies the current scale and slack to the container, then adds it to the overlay.
 */
#include "library/dependencies/layout/Stages.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {

void Stages::init()
{
    _coordinateSystem->applyTo(*_scaledContainer);
    runtime().stage().overlay().addChild(_scaledContainer);
}

} // namespace lunko
