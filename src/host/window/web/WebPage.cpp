/*
 * Builds a web page as a QML item from source text and carries messages between it and a WebView.
 * The item reports loading, failures and console lines to the invokable methods, which pass them
 * through the runtime's loop to the view, with the page as owner of each post. In the other
 * direction, call goes through the item's QML function into the page's JavaScript. An address that
 * is refused, or an item that cannot be made, leaves no item behind: the failure is reported and
 * later calls do nothing.
 */
#include "host/window/web/WebPage.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"
#include "runtime/web/WebView.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace lunko::host {

namespace {

/// The number of a failure that is neither the network's nor a server's.
constexpr int OTHER_FAILURE = -1;

} // namespace

// The default profile is off the record. Downloads, new windows and the full screen are refused by going unanswered;
// dialogs and menus must be declined one by one.
QByteArray WebPage::qml()
{
    // In call, JSON.stringify turns both strings into JavaScript literals, so quotes in them
    // cannot break the script. The arguments must be a JSON array, because they are parsed and
    // spread: "move" with "[1,2]" runs window["move"](1, 2).
    return R"(
        import QtQuick
        import QtWebEngine

        WebEngineView {
            required property QtObject page

            function call(name, jsonArguments) {
                runJavaScript(`window[${JSON.stringify(name)}](...JSON.parse(${JSON.stringify(jsonArguments)}))`)
            }
            function decline(request) {
                request.accepted = true
                request.dialogReject()
            }

            anchors.fill: parent
            backgroundColor: "transparent"
            settings {
                errorPageEnabled: false
                focusOnNavigationEnabled: false
                javascriptCanOpenWindows: false
                localContentCanAccessFileUrls: false
                pdfViewerEnabled: false
                playbackRequiresUserGesture: false
                unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
            }

            onNavigationRequested: request => {
                if (request.isMainFrame && !page.mayOpen(request.url))
                    request.reject()
            }
            onLoadingChanged: load => {
                if (load.status === WebEngineView.LoadSucceededStatus)
                    page.onLoaded()
                else if (load.status === WebEngineView.LoadFailedStatus)
                    page.onFailed(load.errorCode, load.errorString)
            }
            onRenderProcessTerminated: (status, exitCode) => {
                if (status !== WebEngineView.NormalTerminationStatus)
                    page.onFailed(exitCode, "The page has crashed")
            }
            onJavaScriptConsoleMessage: (level, message) => page.onConsoleMessage(message)

            onFeaturePermissionRequested: (origin, feature) => grantFeaturePermission(origin, feature, false)
            onContextMenuRequested: request => request.accepted = true
            onTooltipRequested: request => request.accepted = true
            onTouchSelectionMenuRequested: request => request.accepted = true
            onAuthenticationDialogRequested: request => decline(request)
            onColorDialogRequested: request => decline(request)
            onFileDialogRequested: request => decline(request)
            onJavaScriptDialogRequested: request => decline(request)
        })";
}

WebPage::WebPage(WebView& view, QQmlComponent& component, QQuickItem& frame, const QUrl& url) : _view(view)
{
    // The early return also skips the subscriptions below, which have no use without an item.
    if (!mayOpen(url)) {
        onFailed(OTHER_FAILURE, "Not a web address: " + url.toString());
        return;
    }

    // The QML declares page as required, so creation fails unless it is given here. The parent is
    // only the visual one, which the anchors fill; _item owns the object.
    _item.reset(component.createWithInitialProperties(
        {{"page", QVariant::fromValue<QObject*>(this)}, {"parent", QVariant::fromValue(&frame)}, {"url", url}}));
    if (!_item)
        onFailed(OTHER_FAILURE, "The web engine is not available: " + component.errorString().trimmed());

    runtime().activated.add({this, &WebPage::muteInBackground});
    runtime().deactivated.add({this, &WebPage::muteInBackground});
    // The two events tell only of changes, so a page made in the background needs this call to
    // start muted.
    muteInBackground();
}

void WebPage::muteInBackground()
{
    if (_item)
        _item->setProperty("audioMuted", !runtime().isActive());
}

void WebPage::call(const QString& function, const QString& jsonArguments)
{
    // An untyped QML function takes its parameters as QVariant, so the arguments must be wrapped
    // as such for the method to be found.
    if (_item)
        QMetaObject::invokeMethod(_item.get(), "call", Q_ARG(QVariant, function), Q_ARG(QVariant, jsonArguments));
}

bool WebPage::mayOpen(const QUrl& url) const
{
    // Asked for the first address and again for each navigation of the main frame, but not of
    // inner frames. An address without a scheme is refused, as is "about:" with anything but
    // "blank".
    return url.scheme() == "http" || url.scheme() == "https" || url == QUrl("about:blank");
}

void WebPage::onLoaded()
{
    runtime().loop().post({this, [this] { _view.loaded(); }});
}

void WebPage::onFailed(int number, const QString& text)
{
    // The number may be the engine's error code, a crashed process's exit code or OTHER_FAILURE.
    // The text is converted in the capture, so the post holds its own copy.
    runtime().loop().post({this, [this, number, reason = text.toStdString()] { _view.failed(number, reason); }});
}

void WebPage::onConsoleMessage(const QString& message)
{
    if (!message.startsWith("lunko:"))
        return;
    // A line reads "lunko:name:text". The last section runs to the end, so "lunko:score:a:b" gives
    // the name "score" and the text "a:b", and "lunko:ready" gives an empty text.
    const std::string name = message.section(':', 1, 1).toStdString();
    const std::string text = message.section(':', 2).toStdString();
    runtime().loop().post({this, [this, name, text] { _view.pageEvent(name, text); }});
}

} // namespace lunko::host
