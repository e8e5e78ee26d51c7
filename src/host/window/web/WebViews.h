#pragma once

#include "runtime/web/WebView.h"

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;

namespace lunko::host {

/// Real web views. The web engine is large and slow to start, so it is not linked: the first page loads it.
class WebViews final : public IWebViews {
public:
    explicit WebViews(QQuickItem& layer);
    ~WebViews() override;

    Ref<WebView> createWebView() override;

private:
    class View;

    QQmlComponent& pageComponent();

    QQuickItem& _layer;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQmlComponent> _pageComponent;
    int _topZ = 0;
};

} // namespace lunko::host
