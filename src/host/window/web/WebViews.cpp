/*
 * Makes web views that each own a frame in a shared layer and at most one page inside it. Loading
 * replaces the page, while place, visibility and stacking belong to the frame and so outlast it.
 * The views share one QML engine and component, made on the first load that needs them.
 */
#include "host/window/web/WebViews.h"

#include "host/window/web/WebPage.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace lunko::host {

/// A frame that keeps its place and visibility while pages come and go in it.
class WebViews::View final : public WebView {
public:
    explicit View(WebViews& views) : _views(views), _frame(&views._layer) { _frame.setVisible(false); }

    void load(const std::string& url) override
    {
        // The old page goes before the new one is made, so the two never share the frame.
        _page.reset();
        if (isDestroyed())
            return;
        _page = std::make_unique<WebPage>(*this, _views.pageComponent(), _frame, QUrl(QString::fromStdString(url)));
    }

    void setViewport(const Rect& viewport) override
    {
        // The viewport comes in device pixels and the frame is laid out in logical ones: at a
        // ratio of 2, a width of 800 becomes 400. The layer must already be in a window.
        const double scale = _frame.window()->devicePixelRatio();
        _frame.setPosition(QPointF(viewport.x, viewport.y) / scale);
        _frame.setSize(QSizeF(viewport.width, viewport.height) / scale);
    }

    void setVisible(bool isVisible) override
    {
        _frame.setVisible(isVisible && !isDestroyed());
        // The counter only climbs, so the view shown last lies on top, even if it was visible
        // before.
        if (isVisible)
            _frame.setZ(++_views._topZ);
    }

    void call(const std::string& function, const std::string& jsonArguments) override
    {
        if (_page)
            _page->call(QString::fromStdString(function), QString::fromStdString(jsonArguments));
    }

private:
    void onDestroy() override
    {
        _frame.setVisible(false);
        _page.reset();
        WebView::onDestroy();
    }

    WebViews& _views;
    // Declared before _page, so that it is destroyed after the page whose item it shows.
    QQuickItem _frame;
    std::unique_ptr<WebPage> _page;
};

WebViews::WebViews(QQuickItem& layer) : _layer(layer) {}

// Defined here because the unique pointers need the complete engine and component types, which the
// header only declares.
WebViews::~WebViews() = default;

Ref<WebView> WebViews::createWebView()
{
    return make<View>(*this);
}

QQmlComponent& WebViews::pageComponent()
{
    if (!_engine) {
        _engine = std::make_unique<QQmlEngine>();
        _pageComponent = std::make_unique<QQmlComponent>(_engine.get());
        // An error in the source is not checked here; it surfaces when WebPage fails to create its
        // item.
        _pageComponent->setData(WebPage::qml(), {});
    }
    return *_pageComponent;
}

} // namespace lunko::host
