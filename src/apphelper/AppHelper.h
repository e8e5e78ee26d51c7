#pragma once

#include "runtime/extensions/Extension.h"

namespace lunko {

/// The wrapper of the iOS support extension. On a device without the extension every call answers false.
class AppHelper final : public virtual Object {
public:
    static AppHelper& getInstance();

    /// Throws when there is one already.
    AppHelper();

    bool isSupported() { return call("isSupported"); }
    bool doWorkaround() { return call("doWorkaround"); }
    bool fireMemoryWarning() { return call("fireMemoryWarning"); }

private:
    void onCreate() override;

    bool call(std::string_view function);
    void onStatus(const std::string& code, const std::string& level);

    Ref<ExtensionContext> _extCtx;
};

} // namespace lunko
