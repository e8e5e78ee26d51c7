#include "host/window/KeepAwake.h"

#include <xcb/xcb.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

namespace lunko::host {

namespace {

/// Shorter than the shortest time after which a desktop offers to blank the screen.
constexpr int REMINDER_INTERVAL = 30'000;

/// A platform may answer for X11 without a connection to a server.
void resetXScreenSaver()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        xcb_force_screen_saver(connection, XCB_SCREEN_SAVER_RESET);
        xcb_flush(connection);
    }
}

QDBusPendingCall callScreenSaver(const QString& method, const QVariantList& arguments)
{
    const QString service = "org.freedesktop.ScreenSaver";
    QDBusMessage message = QDBusMessage::createMethodCall(service, "/org/freedesktop/ScreenSaver", service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

KeepAwake::KeepAwake()
{
    _reminder.setInterval(REMINDER_INTERVAL);
    _reminder.callOnTimeout([this] {
        resetXScreenSaver();
        // Not at once, so that the bus never delays the first picture.
        if (!_inhibition && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
            _inhibition = callScreenSaver("Inhibit", {QCoreApplication::applicationName(), "A child is playing"});
    });
}

void KeepAwake::set(bool isWanted)
{
    if (isWanted == _reminder.isActive())
        return;
    if (isWanted) {
        resetXScreenSaver();
        _reminder.start();
        return;
    }

    _reminder.stop();
    if (auto inhibition = std::exchange(_inhibition, std::nullopt)) {
        inhibition->waitForFinished();
        if (inhibition->isValid())
            callScreenSaver("UnInhibit", {inhibition->value()});
    }
}

} // namespace lunko::host
