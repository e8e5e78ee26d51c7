/*
 * Stands in for a browser: it fetches pages over the runtime's HTTP, shows a plain rectangle, and
 * reports calls as observed addresses. _pageNumber tells the pages apart. Each load, and the
 * destruction of the view, raises it and destroys the running transfer, so work posted for an
 * earlier page finds another number and does nothing.
 */
#include "host/headless/HeadlessWebView.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/System.h"
#include "runtime/display/Stage.h"

#include <fmt/core.h>

namespace lunko::host {

void HeadlessWebView::load(const std::string& url)
{
    if (isDestroyed())
        return;
    leavePage();
    runtime().system().observe(ISystem::Activity::Url, url);
    // Needs no transfer, but loaded is still posted, so that it comes after load has returned.
    if (url == "about:blank")
        return postForPage({this, [this] { loaded(); }});

    _transfer = runtime().http().send({.url = url}, {.onComplete = {this, &HeadlessWebView::onPage},
                                                     .onFailure = {this, [this](const HttpFailure& failure) {
                                                                       failed(failure.status, failure.text);
                                                                   }}});
}

void HeadlessWebView::setViewport(const Rect& viewport)
{
    _window->setDrawing({.frame = viewport});
}

void HeadlessWebView::setVisible(bool isVisible)
{
    // A destroyed view is not put back on the stage, even when asked to show.
    if (isVisible && !isDestroyed())
        runtime().stage().windows().addChild(_window);
    else
        _window->removeFromParent();
}

void HeadlessWebView::call(const std::string& function, const std::string& jsonArguments)
{
    std::string_view arguments = jsonArguments;
    // The array's brackets make way for the call's own: f with [1,"a"] becomes
    // javascript:f(1,"a"), and [] leaves the parentheses empty.
    if (arguments.starts_with('[') && arguments.ends_with(']'))
        arguments = arguments.substr(1, arguments.size() - 2);
    if (!isDestroyed())
        runtime().system().observe(ISystem::Activity::Url, fmt::format("javascript:{}({})", function, arguments));
}

void HeadlessWebView::onDestroy()
{
    leavePage();
    _window->destroy();
    WebView::onDestroy();
}

void HeadlessWebView::leavePage()
{
    destroyAndReset(_transfer);
    ++_pageNumber;
}

void HeadlessWebView::postForPage(Handler<> work)
{
    // The number is copied now and compared when the event runs. Work posted on page 1 is dropped
    // if page 2 has begun by then.
    runtime().loop().post({this, [this, work, pageNumber = _pageNumber] {
                               if (pageNumber == _pageNumber)
                                   work();
                           }});
}

void HeadlessWebView::onPage(const HttpResponse& response)
{
    // Posted, so that onReady follows the call of loaded below.
    if (response.body.find("lunko:onReady") != std::string::npos)
        postForPage({this, [this] { pageEvent("onReady", ""); }});
    loaded();
}

Ref<WebView> HeadlessWebViews::createWebView()
{
    const Ref<WebView> view = make<HeadlessWebView>();
    // Held weakly, so that this does not keep the view alive.
    _latest = view;
    return view;
}

} // namespace lunko::host
