#include "runtime/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace lunko {

std::string qualifiedName(const std::type_info& type)
{
    // Each line of the log names its owner's type, so the few types there are are demangled once.
    thread_local std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        const std::unique_ptr<char, decltype(&std::free)> name(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        entry->second = name ? name.get() : type.name();
    }
    return entry->second;
}

std::string unqualifiedName(const std::type_info& type)
{
    const std::string name = qualifiedName(type);
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace lunko
