#include "library/util/TypeHelper.h"

#include <cxxabi.h>

namespace lunko {

const std::type_info* TypeHelper::getSuperclass(const std::type_info& type)
{
    // The standard's type information does not list a class's bases; that of the Itanium ABI does.
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return single->__base_type;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type))
        return several->__base_info[0].__base_type;
    return nullptr;
}

} // namespace lunko
