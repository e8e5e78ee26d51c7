#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lunko {

using ExtensionRecord = std::map<std::string, std::string>;
using ExtensionMixedList = std::vector<std::variant<std::string, double>>;
using ExtensionValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>, ExtensionRecord,
                                    std::vector<ExtensionRecord>, ExtensionMixedList>;
using ExtensionArguments = std::vector<ExtensionValue>;

/// The link to a native extension: calls by name go in, status events come out. Destroying it disposes of it.
class ExtensionContext : public virtual Object {
public:
    /// Throws for a function that the extension lacks, and for arguments that it does not take.
    virtual ExtensionValue call(std::string_view function, const ExtensionArguments& arguments = {}) = 0;

    /// A code and a level text.
    Signal<const std::string&, const std::string&> status;

protected:
    /// Raises `status` as an event of its own, never inside the call that led to it.
    void postStatus(std::string code, std::string level = {});
};

/// The port to the native extensions that a device carries.
class IExtensions {
public:
    virtual ~IExtensions() = default;

    /// None when the device lacks the extension.
    virtual Ref<ExtensionContext> createContext(std::string_view identifier) = 0;
};

} // namespace lunko
