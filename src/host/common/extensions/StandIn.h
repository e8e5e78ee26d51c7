#pragma once

#include "runtime/extensions/Extension.h"

#include <functional>

namespace lunko::host {

/// An extension made of plain functions, whose parameters say which arguments a call must bring:
/// `offer("play", [this](const std::string& path) { ... })`.
class StandIn : public ExtensionContext {
public:
    ExtensionValue call(std::string_view function, const ExtensionArguments& arguments = {}) final;

protected:
    /// Each parameter is one of ExtensionValue's types, or an ExtensionValue to take any.
    template <class Function>
    void offer(std::string name, Function function)
    {
        _functions[std::move(name)] = adapt(std::function(std::move(function)));
    }

private:
    using Call = std::function<ExtensionValue(std::string_view name, const ExtensionArguments&)>;

    [[noreturn]] static void refuseArguments(std::string_view name);

    template <class T>
    static const T& argumentAs(std::string_view name, const ExtensionValue& argument)
    {
        if constexpr (std::is_same_v<T, ExtensionValue>)
            return argument;
        else if (const T* value = std::get_if<T>(&argument))
            return *value;
        refuseArguments(name);
    }

    template <class Result, class... Parameters>
    static Call adapt(std::function<Result(Parameters...)> function)
    {
        return [function = std::move(function)](std::string_view name, const ExtensionArguments& arguments) {
            if (arguments.size() != sizeof...(Parameters))
                refuseArguments(name);
            return invoke(function, name, arguments, std::index_sequence_for<Parameters...>());
        };
    }

    template <class Result, class... Parameters, std::size_t... I>
    static ExtensionValue invoke(const std::function<Result(Parameters...)>& function,
                                 [[maybe_unused]] std::string_view name,
                                 [[maybe_unused]] const ExtensionArguments& arguments, std::index_sequence<I...>)
    {
        if constexpr (std::is_void_v<Result>) {
            function(argumentAs<std::decay_t<Parameters>>(name, arguments[I])...);
            return {};
        } else {
            return function(argumentAs<std::decay_t<Parameters>>(name, arguments[I])...);
        }
    }

    std::map<std::string, Call, std::less<>> _functions;
};

} // namespace lunko::host
