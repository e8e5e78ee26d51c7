#pragma once

#include "runtime/core/TypeName.h"

namespace lunko {

class TypeHelper {
public:
    /// The declared name of the object's own class, without namespaces. Pass the object, not a pointer to it.
    static std::string getTypeName(const auto& instance) { return unqualifiedName(typeid(instance)); }
};

} // namespace lunko
