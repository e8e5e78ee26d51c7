/*
 * Keeps one helper for each run of the runtime and passes its calls to an extension context. The
 * constructor rejects a second helper by looking at the per-run slot, which onCreate fills.
 */
#include "apphelper/AppHelper.h"

#include "runtime/BuildSettings.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"

namespace lunko {

namespace {

Ref<AppHelper>& theInstance()
{
    return runtime().perRun<Ref<AppHelper>>();
}

} // namespace

AppHelper& AppHelper::getInstance()
{
    return theInstance() ? *theInstance() : *make<AppHelper>();
}

AppHelper::AppHelper()
{
    if (theInstance())
        throw Error("This is a singleton, use getInstance(), do not call the constructor directly.");
    _extCtx = runtime().extensions().createContext(build::IOS_SUPPORT_EXTENSION_ID);
    if (_extCtx)
        _extCtx->status.add({this, &AppHelper::onStatus});
    else
        runtime().writeConsole("[AppHelper] Error - Extension Context is null.");
}

void AppHelper::onCreate()
{
    // This reference keeps the helper alive after the temporary from make in getInstance is gone.
    theInstance() = refTo(this);
}

bool AppHelper::call(std::string_view function)
{
    // An answer other than boolean true also counts as false.
    return _extCtx && _extCtx->call(function) == ExtensionValue(true);
}

void AppHelper::onStatus(const std::string& code, const std::string& level)
{
    if (code == "LOGGING")
        runtime().writeConsole("[AppHelper] " + level);
}

} // namespace lunko
