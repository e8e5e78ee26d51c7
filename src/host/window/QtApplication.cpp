#include "host/window/QtApplication.h"

#include "host/common/Descriptor.h"
#include "runtime/core/Error.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <clocale>
#include <csignal>

namespace lunko::host {

namespace {

void setUnlessGiven(const char* variable, const char* value)
{
    setenv(variable, value, false);
}

void configureQt()
{
    // Frames are drawn on the application's one thread, and the window paces them itself.
    setenv("QSG_RENDER_LOOP", "basic", true);
    setUnlessGiven("QT_QPA_UPDATE_IDLE_TIME", "0");
    // So that Qt makes no OpenGL context of its own before the first picture, to learn whether frames could be drawn on
    // another thread.
    setUnlessGiven("QT_OPENGL_NO_SANITY_CHECK", "1");
    // Quads come in drawing order, so a depth buffer would only be more to clear.
    setUnlessGiven("QSG_NO_DEPTH_BUFFER", "1");
    setUnlessGiven("QSG_NO_STENCIL_BUFFER", "1");
    // The default backend crashes without its plug-ins.
    setUnlessGiven("QT_MEDIA_BACKEND", "ffmpeg");
    // The web engine's sandbox refuses to start for root.
    if (geteuid() == 0)
        setUnlessGiven("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // The web engine is loaded late, but needs this from the start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setApplicationName("LunkoTown");
    QGuiApplication::setDesktopFileName("lunkotown");
}

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

/// Becomes readable when the program is asked to end.
const Descriptor& endingRequests()
{
    static const Descriptor requests(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    return requests;
}

void onEndingSignal(int number)
{
    // Should the program not get round to it, a second signal ends it at once.
    std::signal(number, SIG_DFL);
    eventfd_write(endingRequests().get(), 1);
}

} // namespace

QtApplication::QtApplication()
{
    if (!hasDisplay())
        throw Error("there is no display to open a window on: DISPLAY is not set");
    configureQt();

    static char name[] = "lunkotown";
    static char* arguments[] = {name, nullptr};
    static int argumentCount = 1;
    _application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // Qt takes over the user's locale, but numbers in files and requests have a decimal point everywhere.
    std::setlocale(LC_NUMERIC, "C");

    const QOpenGLContext* context = QOpenGLContext::globalShareContext();
    const bool hasOpenGl = context && context->isValid() && QGuiApplication::platformName() != "offscreen";
    QQuickWindow::setGraphicsApi(hasOpenGl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
}

QtApplication::~QtApplication() = default;

int QtApplication::run()
{
    QSocketNotifier notifier(endingRequests().get(), QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    std::signal(SIGINT, onEndingSignal);
    std::signal(SIGTERM, onEndingSignal);
    return QGuiApplication::exec();
}

} // namespace lunko::host
