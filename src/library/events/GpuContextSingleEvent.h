#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"

#include <optional>
#include <tuple>

namespace lunko {

/// What becomes of a held call when the application is deactivated again before it has a GPU context.
enum class OnFurtherDeactivation { Drop, Keep };

/// A slot whose results reach a screen only when it can draw. From the application's deactivation until there is a GPU
/// context again it holds the latest call, and then delivers that one, once.
template <class... Args>
class GpuContextSingleEvent final : public SingleEvent<Args...>, public Owner {
public:
    explicit GpuContextSingleEvent(OnFurtherDeactivation policy = OnFurtherDeactivation::Drop) : _policy(policy)
    {
        runtime().deactivated.add({this, &GpuContextSingleEvent::contextLostHandler});
        runtime().renderer().contextCreated.add({this, &GpuContextSingleEvent::contextCreatedHandler});
    }

    void invoke(Args... args) override
    {
        if (_isContextLost)
            _heldCall.emplace(args...);
        else
            SingleEvent<Args...>::invoke(std::forward<Args>(args)...);
    }

private:
    void contextLostHandler()
    {
        _isContextLost = true;
        if (_policy == OnFurtherDeactivation::Drop)
            _heldCall.reset();
    }

    void contextCreatedHandler()
    {
        // The slot is live before the replay, since the handler may invoke it again.
        _isContextLost = false;
        if (auto call = std::exchange(_heldCall, std::nullopt))
            std::apply([this](auto&... args) { invoke(args...); }, *call);
    }

    OnFurtherDeactivation _policy;
    bool _isContextLost = false;
    std::optional<std::tuple<std::decay_t<Args>...>> _heldCall;
};

} // namespace lunko
