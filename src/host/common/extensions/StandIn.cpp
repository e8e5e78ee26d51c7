#include "host/common/extensions/StandIn.h"

#include "runtime/core/Error.h"

namespace lunko::host {

ExtensionValue StandIn::call(std::string_view function, const ExtensionArguments& arguments)
{
    if (isDestroyed())
        throw Error("The extension context has been disposed of");
    const auto found = _functions.find(function);
    if (found == _functions.end())
        throw Error("The extension has no function " + std::string(function));
    return found->second(function, arguments);
}

void StandIn::refuseArguments(std::string_view name)
{
    throw Error("Wrong arguments for the extension's function " + std::string(name));
}

} // namespace lunko::host
