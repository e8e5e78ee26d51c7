#pragma once

#include "library/util/Text.h"
#include "library/util/TypeHelper.h"
#include "runtime/core/Error.h"
#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <typeindex>
#include <variant>

namespace lunko {

/// Hands objects of the classes below Base to handlers: each to that of its own class, or else of its nearest
/// superclass that has one. The mapper is a member of whoever its handlers refer to.
///
///     _handlers.mapClassToHandler<VideoNode>([this](const Ref<VideoNode>& node) { gotoVideoNode(node); });
///     _handlers.invokeHandlerForInstance(node);
template <class Base, class Result = void, class Param = std::monostate>
class ClassToHandlerMapper {
public:
    /// The handler takes a `Ref<T>`; one for `invokeHandlerForType` takes the class and a Param.
    template <std::derived_from<Base> T, class Callable>
    void mapClassToHandler(Callable handler)
    {
        if constexpr (std::is_invocable_v<Callable&, const std::type_info&, const Param&>)
            _handlers[typeid(T)] = TypeHandler(std::move(handler));
        else
            _handlers[typeid(T)] = InstanceHandler([handler = std::move(handler)](const Ref<Base>& instance) {
                return handler(std::dynamic_pointer_cast<T>(instance));
            });
    }

    /// Throws when no class up the chain has a handler.
    Result invokeHandlerForInstance(const Ref<Base>& instance) const
    {
        const Base& object = *instance;
        if (const auto handler = find<InstanceHandler>(typeid(object)))
            return handler(instance);
        if constexpr (requires { object.toString(); })
            failFor(object.toString(), typeid(object));
        else
            failFor(TypeHelper::getTypeName(object), typeid(object));
    }

    Result invokeHandlerForType(const std::type_info& type, const Param& param) const
    {
        if (const auto handler = find<TypeHandler>(type))
            return handler(type, param);
        failFor(unqualifiedName(type), type);
    }

private:
    using InstanceHandler = std::function<Result(const Ref<Base>&)>;
    using TypeHandler = std::function<Result(const std::type_info&, const Param&)>;

    /// A copy, since a handler may map its own class anew.
    template <class Kind>
    Kind find(const std::type_info& type) const
    {
        for (const std::type_info* next = &type; next; next = TypeHelper::getSuperclass(*next))
            if (const auto found = _handlers.find(*next); found != _handlers.end())
                return std::get<Kind>(found->second);
        return {};
    }

    [[noreturn]] static void failFor(const std::string& subject, const std::type_info& type)
    {
        throw Error(substitute("Handler not found for instance: {0} of class: {1}", subject, unqualifiedName(type)));
    }

    std::map<std::type_index, std::variant<InstanceHandler, TypeHandler>> _handlers;
};

} // namespace lunko
