#pragma once

#include "runtime/core/TypeName.h"

namespace lunko {

class TypeHelper {
public:
    /// The declared name of the object's own class, without namespaces. Pass the object, not a pointer to it.
    static std::string getTypeName(const auto& instance) { return unqualifiedName(typeid(instance)); }

    /// The first of the class's bases, any further ones being its interfaces; none for a class without bases.
    static const std::type_info* getSuperclass(const std::type_info& type);
};

} // namespace lunko
