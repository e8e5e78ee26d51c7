#pragma once

#include "runtime/display/Image.h"
#include "runtime/net/Http.h"
#include "runtime/web/WebView.h"

namespace lunko::host {

/// A web view without a web engine. It fetches its page, and is a dark rectangle that takes touches. It runs no script:
/// a page whose text holds "lunko:onReady" raises that page event, and a call is observed as the address
/// "javascript:function(arguments)".
class HeadlessWebView final : public WebView {
public:
    static constexpr Color COLOR = 0x202024;

    void load(const std::string& url) override;
    void setViewport(const Rect& viewport) override;
    void setVisible(bool isVisible) override;
    void call(const std::string& function, const std::string& jsonArguments) override;

private:
    void onDestroy() override;
    void leavePage();
    /// Runs the work as an event of its own, unless the page has been replaced by then.
    void postForPage(Handler<> work);
    void onPage(const HttpResponse& response);

    Ref<Quad> _window = make<Quad>(0, 0, COLOR);
    Ref<HttpTransfer> _transfer;
    unsigned _pageNumber = 0;
};

class HeadlessWebViews final : public IWebViews {
public:
    Ref<WebView> createWebView() override;
    /// The one made last, if it is still there, so that a test can speak for its page through `pageEvent`.
    Ref<WebView> latest() const { return _latest.lock(); }

private:
    std::weak_ptr<WebView> _latest;
};

} // namespace lunko::host
