#pragma once

#include "runtime/core/Object.h"

#include <concepts>
#include <functional>
#include <map>
#include <typeindex>
#include <utility>

namespace lunko {

class Injector;

/// A set of bindings.
class Module {
public:
    virtual ~Module() = default;
    virtual void configure(Injector& injector) const = 0;
};

/// Gives an instance on each call, as the type's binding says. It must not outlive its injector.
template <class T>
using Provider = std::function<Ref<T>()>;

/// Builds objects from the objects that their constructors ask for.
///
/// A constructor is its own list of dependencies: each parameter is a `Ref<T>` or the `Injector&`, and they are
/// resolved from left to right. A concrete class without a binding is built anew for each request.
class Injector {
public:
    Injector() = default;
    Injector(const Injector&) = delete;
    Injector& operator=(const Injector&) = delete;

    void install(const Module& module) { module.configure(*this); }

    /// A new Target for each request. Binding a key twice throws.
    template <class Key, std::derived_from<Key> Target>
    void bind()
    {
        add(typeid(Key), {.build = &build<Key, Target>});
    }

    /// One Target for all, built at the first request.
    template <class Key, std::derived_from<Key> Target = Key>
    void bindShared()
    {
        add(typeid(Key), {.build = &build<Key, Target>, .isShared = true});
    }

    template <class Key>
    void bindInstance(std::type_identity_t<Ref<Key>> instance)
    {
        add(typeid(Key), {.isShared = true, .instance = std::move(instance)});
    }

    /// Throws for an interface without a binding, and for a shared class that depends on itself.
    template <class T>
    Ref<T> get()
    {
        Builder unbound = nullptr;
        if constexpr (arity<T>() >= 0)
            unbound = &build<T, T>;
        return std::static_pointer_cast<T>(resolve(typeid(T), unbound));
    }

    template <class T>
    Provider<T> provider()
    {
        return [this] { return get<T>(); };
    }

private:
    using Builder = Ref<void> (*)(Injector&);

    struct Binding {
        Builder build = nullptr;
        bool isShared = false;
        Ref<void> instance;
        bool isBeingBuilt = false;
    };

    /// Becomes whatever the parameter in its place asks for.
    struct Argument {
        Injector& injector;

        template <class T>
        operator Ref<T>() const
        {
            return injector.get<T>();
        }
        operator Injector&() const { return injector; }
    };

    template <std::size_t>
    using ArgumentAt = Argument;

    static constexpr int MAX_PARAMETERS = 20;

    template <class T, std::size_t... I>
    static constexpr bool takes(std::index_sequence<I...>)
    {
        return std::is_constructible_v<T, ArgumentAt<I>...>;
    }

    /// The fewest arguments from which a T can be built, or -1.
    template <class T, int COUNT = 0>
    static constexpr int arity()
    {
        if constexpr (std::is_abstract_v<T> || COUNT > MAX_PARAMETERS)
            return -1;
        else if constexpr (takes<T>(std::make_index_sequence<COUNT>()))
            return COUNT;
        else
            return arity<T, COUNT + 1>();
    }

    template <class Key, class Target>
    static Ref<void> build([[maybe_unused]] Injector& injector)
    {
        static_assert(arity<Target>() >= 0, "The class is abstract, or takes something other than Ref and Injector&");
        // Braces, because they fix the order in which the arguments are worked out.
        Target* object = [&]<std::size_t... I>(std::index_sequence<I...>)
        {
            return new Target{ArgumentAt<I>{injector}...};
        }
        (std::make_index_sequence<arity<Target>()>());
        return Ref<void>(Heap::adopt(object), static_cast<Key*>(object));
    }

    void add(const std::type_info& key, Binding binding);
    Ref<void> resolve(const std::type_info& key, Builder unbound);

    std::map<std::type_index, Binding> _bindings;
};

} // namespace lunko
