#pragma once

#include "runtime/core/Lifetime.h"

#include <QObject>
#include <QUrl>
#include <memory>

class QQmlComponent;
class QQuickItem;

namespace lunko {
class WebView;
}

namespace lunko::host {

/// One page in the web engine, filling a frame. It raises a web view's signals for as long as it exists, so nothing is
/// heard of a page that has been replaced.
class WebPage final : public QObject, public Owner {
    Q_OBJECT

public:
    /// The source of the component that pages are made from.
    static QByteArray qml();

    WebPage(WebView& view, QQmlComponent& component, QQuickItem& frame, const QUrl& url);

    void call(const QString& function, const QString& jsonArguments);

    // For the component.
    Q_INVOKABLE bool mayOpen(const QUrl& url) const;
    Q_INVOKABLE void onLoaded();
    Q_INVOKABLE void onFailed(int number, const QString& text);
    Q_INVOKABLE void onConsoleMessage(const QString& message);

private:
    /// A page's sound does not pass through the mixer.
    void muteInBackground();

    WebView& _view;
    std::unique_ptr<QObject> _item;
};

} // namespace lunko::host
