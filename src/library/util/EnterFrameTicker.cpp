/*
 * Runs its listeners from the renderer's enterFrame signal. Adding appends a registration;
 * removing only empties its handler, and the next frame drops the entry before any listener is
 * called.
 */
#include "library/util/EnterFrameTicker.h"

#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"

#include <algorithm>

namespace lunko {

EnterFrameTicker::EnterFrameTicker()
{
    runtime().renderer().enterFrame.add({this, &EnterFrameTicker::onEnterFrame});
}

ListenerId EnterFrameTicker::addTickListener(Handler<> handler)
{
    _registrations.push_back({ListenerId{++_lastId}, std::move(handler)});
    return _registrations.back().id;
}

void EnterFrameTicker::removeFirst(auto matches)
{
    // Erasing here could happen in the middle of a tick and shift the later entries. With A, B and
    // C, if A removed itself, B would move to index 0 and the loop would go on to C, skipping B.
    if (const auto found = std::ranges::find_if(_registrations, matches); found != _registrations.end())
        found->handler = nullptr;
}

void EnterFrameTicker::removeTickListener(const Owner* owner)
{
    removeFirst([owner](const Registration& registration) { return registration.handler.isOwnedBy(owner); });
}

void EnterFrameTicker::removeTickListener(ListenerId id)
{
    removeFirst([id](const Registration& registration) { return registration.id == id; });
}

void EnterFrameTicker::onEnterFrame()
{
    std::erase_if(_registrations, [](const Registration& registration) { return !registration.handler; });
    // NOLINTNEXTLINE(modernize-loop-convert): by index, since a listener may add another.
    for (std::size_t i = 0; i < _registrations.size(); ++i)
        _registrations[i].handler();
}

} // namespace lunko
