/*
 * Answers requests for a type from a table of bindings; a build function comes back to resolve for
 * each Ref its constructor takes, so dependencies are resolved depth first.
 */
#include "runtime/inject/Injector.h"

#include "runtime/core/Error.h"
#include "runtime/core/TypeName.h"

namespace lunko {

void Injector::add(const std::type_info& key, Binding binding)
{
    if (!_bindings.emplace(key, std::move(binding)).second)
        throw Error("Bound twice: " + unqualifiedName(key));
}

Ref<void> Injector::resolve(const std::type_info& key, Builder unbound)
{
    const auto found = _bindings.find(key);
    if (found == _bindings.end()) {
        if (!unbound)
            throw Error("No binding for " + unqualifiedName(key));
        return unbound(*this);
    }

    Binding& binding = found->second;
    if (!binding.isShared)
        return binding.build(*this);
    if (!binding.instance) {
        // Set before the build, so that when A needs B and B needs A, the second request for A
        // throws instead of recursing without end.
        if (std::exchange(binding.isBeingBuilt, true))
            throw Error(unqualifiedName(key) + " depends on itself");
        try {
            binding.instance = binding.build(*this);
        } catch (...) {
            // Lets a later request try again instead of being taken for a cycle.
            binding.isBeingBuilt = false;
            throw;
        }
    }
    return binding.instance;
}

} // namespace lunko
