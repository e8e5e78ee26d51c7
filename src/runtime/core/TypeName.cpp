#include "runtime/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lunko {

std::string qualifiedName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string unqualifiedName(const std::type_info& type)
{
    const std::string name = qualifiedName(type);
    const std::size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

} // namespace lunko
