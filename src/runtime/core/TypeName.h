#pragma once

#include <string>
#include <typeinfo>

namespace lunko {

/// A class's name as declared, with its namespaces.
std::string qualifiedName(const std::type_info& type);
/// A class's name as declared, without its namespaces.
std::string unqualifiedName(const std::type_info& type);

} // namespace lunko
