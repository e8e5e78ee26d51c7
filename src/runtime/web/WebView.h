#pragma once

#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"
#include "runtime/display/Geometry.h"

#include <string>

namespace lunko {

/// A web page in a rectangle of the screen, above the display list and beneath the overlay. It starts hidden. The page
/// has no way to files or to the application, other than `pageEvent`. Destroying the view ends its picture and sound.
/// Its signals come as events of their own.
class WebView : public virtual Object {
public:
    /// An http or https address, or "about:blank". Replaces the page, whose events then stop.
    virtual void load(const std::string& url) = 0;
    /// In pixels.
    virtual void setViewport(const Rect& viewport) = 0;
    /// Showing it puts it above other web views.
    virtual void setVisible(bool isVisible) = 0;

    /// Calls a global function of the page; the arguments are a JSON array.
    virtual void call(const std::string& function, const std::string& jsonArguments) = 0;

    Signal<> loaded;
    /// The page could not be fetched, or came with an error status: a number and a text.
    Signal<int, const std::string&> failed;
    /// The page wrote "lunko:NAME:TEXT" to its console.
    Signal<const std::string&, const std::string&> pageEvent;
};

/// The port to the web engine.
class IWebViews {
public:
    virtual ~IWebViews() = default;

    virtual Ref<WebView> createWebView() = 0;
};

} // namespace lunko
