/*
 * Answers a request for a drawing context through the event loop, as soon as a context is
 * available.
 */
#include "host/headless/VirtualScreen.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

namespace lunko::host {

void VirtualScreen::setContextAvailable(bool isAvailable)
{
    _isContextAvailable = isAvailable;
    answerRequest();
}

void VirtualScreen::acquireContext(Handler<> ready)
{
    _contextReady = std::move(ready);
    answerRequest();
}

void VirtualScreen::answerRequest()
{
    // The handler is emptied as it is posted, so a later change of availability cannot answer the
    // same request twice.
    if (_isContextAvailable && _contextReady)
        runtime().loop().post(std::exchange(_contextReady, nullptr));
}

} // namespace lunko::host
