#pragma once

#include "runtime/core/Lifetime.h"

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace lunko {

/// A callback with an owner: `{this, [this] { ... }}` or `{this, &Screen::onReady}`.
///
/// Calling one that is empty, or whose owner is destroyed or gone, does nothing. It may be replaced or freed during
/// its own call. The callable may leave out all of the arguments. It never captures a Ref to its owner.
template <class... Args>
class Handler {
public:
    Handler() = default;
    Handler(std::nullptr_t) {}

    template <class Callable>
    requires(!std::is_member_function_pointer_v<Callable>) Handler(const Owner* owner, Callable callable)
        : Handler(owner->lifetime(), std::move(callable))
    {}

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Handler(T* owner, Method method)
        : Handler(owner->lifetime(), [owner, method]([[maybe_unused]] Args... args) {
              if constexpr (std::is_invocable_v<Method, T*, Args...>)
                  (owner->*method)(std::forward<Args>(args)...);
              else
                  (owner->*method)();
          })
    {}

    /// For a callable that refers to nothing that could go before it does.
    template <class Callable>
    static Handler unowned(Callable callable)
    {
        return Handler(Lifetime(), std::move(callable));
    }

    void operator()(Args... args) const
    {
        if (const auto target = _target; target && target->lifetime.isAlive())
            target->call(std::forward<Args>(args)...);
    }

    /// Whether a call would reach anyone.
    explicit operator bool() const { return _target && _target->lifetime.isAlive(); }
    bool isOwnedBy(const Owner* owner) const { return _target && _target->lifetime == owner->lifetime(); }
    /// An unowned handler is the same only as its copies.
    bool hasSameOwner(const Handler& other) const
    {
        if (!_target || !other._target || _target->lifetime == Lifetime())
            return _target == other._target;
        return _target->lifetime == other._target->lifetime;
    }

private:
    struct Target {
        virtual ~Target() = default;
        virtual void call(Args... args) = 0;

        Lifetime lifetime;
    };

    template <class Callable>
    struct CallableTarget final : Target {
        explicit CallableTarget(Callable&& wrapped) : callable(std::move(wrapped)) {}

        void call([[maybe_unused]] Args... args) override
        {
            if constexpr (std::is_invocable_v<Callable&, Args...>)
                callable(std::forward<Args>(args)...);
            else
                callable();
        }

        Callable callable;
    };

    template <class Callable>
    Handler(Lifetime lifetime, Callable callable) : _target(new CallableTarget<Callable>(std::move(callable)))
    {
        _target->lifetime = std::move(lifetime);
    }

    std::shared_ptr<Target> _target;
};

} // namespace lunko
