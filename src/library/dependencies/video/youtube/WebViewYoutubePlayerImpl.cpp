/*
 * Plays a video by loading its embed page and ends it by loading a blank one. The page cannot be
 * commanded, so load(), play() and pause() throw. Visibility is separate from content: neither
 * loadAndPlay() nor stop() shows or hides the window.
 */
#include "library/dependencies/video/youtube/WebViewYoutubePlayerImpl.h"

#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/Error.h"
#include "runtime/net/Http.h"
#include "runtime/web/WebView.h"

namespace lunko {
namespace {

constexpr const char* EMBED_PATH = "/embed/{0}?rel=0&showinfo=0";
constexpr const char* BLANK_PAGE = "about:blank";

} // namespace

WebViewYoutubePlayerImpl::WebViewYoutubePlayerImpl(int x, int y, int width, int height,
                                                   Ref<CoordinateSystem> coordinateSystem)
    : YouTubePlayerBase(x, y, width, height, std::move(coordinateSystem)), _webView(runtime().web().createWebView())
{
    // Only a failure of the web view itself raises the error event here; the page reports no
    // events of its own.
    _webView->failed.add({this, [this] { playerErrorEvent().invoke(); }});
    _webView->setViewport(viewport());
}

void WebViewYoutubePlayerImpl::load(const std::string&, const std::string&)
{
    throw Error("not implemented");
}

void WebViewYoutubePlayerImpl::play()
{
    throw Error("not supported");
}

void WebViewYoutubePlayerImpl::pause()
{
    throw Error("not supported");
}

void WebViewYoutubePlayerImpl::stop()
{
    _webView->load(BLANK_PAGE);
}

void WebViewYoutubePlayerImpl::showPlayer()
{
    // The exchange returns the former state, so repeated calls reach the web view once.
    if (!std::exchange(_isShown, true))
        _webView->setVisible(true);
}

void WebViewYoutubePlayerImpl::hidePlayer()
{
    _isShown = false;
    _webView->setVisible(false);
}

void WebViewYoutubePlayerImpl::loadAndPlay(const std::string& videoId)
{
    // Encoding keeps characters such as "?" or "/" in the id from changing the path or query.
    _webView->load(siteUrl(substitute(EMBED_PATH, percentEncode(videoId))));
}

void WebViewYoutubePlayerImpl::setSize(int x, int y, int width, int height)
{
    // A size given while hidden is dropped, not saved for the next showing.
    if (_isShown)
        YouTubePlayerBase::setSize(x, y, width, height);
}

void WebViewYoutubePlayerImpl::onDestroy()
{
    _webView->destroy();
    YouTubePlayerBase::onDestroy();
}

void WebViewYoutubePlayerImpl::applyViewport()
{
    _webView->setViewport(viewport());
}

} // namespace lunko
