/*
 * Passes what Qt delivers to the window on to the runtime's stage. The mouse and fingers go
 * through touch(), which remembers those that are down and drops moves and ends of the others.
 * Typed, pasted and input method text goes through type(), while editing keys are sent as keys of
 * their own.
 */
#include "host/window/InputSurface.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethod>
#include <QQuickWindow>
#include <optional>

namespace lunko::host {

namespace {

/// Qt numbers fingers from 0 up.
constexpr int MOUSE = -1;
constexpr Point OFF_STAGE{-1e4, -1e4};
constexpr double ABOVE_ALL = 2;

std::optional<EditKey> editKeyOf(int key)
{
    switch (key) {
    case Qt::Key_Backspace: return EditKey::Backspace;
    case Qt::Key_Delete: return EditKey::Delete;
    case Qt::Key_Left: return EditKey::Left;
    case Qt::Key_Right: return EditKey::Right;
    case Qt::Key_Home: return EditKey::Home;
    case Qt::Key_End: return EditKey::End;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EditKey::Enter;
    case Qt::Key_Tab: return EditKey::Tab;
    default: return std::nullopt;
    }
}

void type(QString text)
{
    // Line breaks are control characters too, so pasted lines are joined.
    text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    if (!text.isEmpty())
        runtime().stage().typeText(text.toStdString());
}

// The hand shows when the object or one of its ancestors asks for it.
bool showsHand(const DisplayObject* object)
{
    return object && (object->usesHandCursor() || showsHand(object->parent()));
}

} // namespace

InputSurface::InputSurface(QQuickItem& parent, const QQuickItem& webLayer) : QQuickItem(&parent), _webLayer(webLayer)
{
    setZ(ABOVE_ALL);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    setAcceptHoverEvents(true);
    setFocus(true);
}

void InputSurface::setKeyboardWanted(bool isWanted)
{
    setFlag(ItemAcceptsInputMethod, isWanted);
    if (isWanted)
        forceActiveFocus();
    // Makes the input method ask again whether the item takes text, as the flag has just changed.
    updateInputMethod(Qt::ImEnabled);
    QGuiApplication::inputMethod()->setVisible(isWanted);
}

void InputSurface::cancelTouches()
{
    // Each call takes its finger out of the set, which is what ends the loop.
    while (!_fingersDown.empty())
        touch(TouchPhase::Ended, OFF_STAGE, *_fingersDown.begin());
}

bool InputSurface::contains(const QPointF& point) const
{
    // The point is used for the web layer unchanged, so the two items must share an origin.
    return !_webLayer.childAt(point.x(), point.y()) || runtime().stage().overlay().hitTest(toStage(point));
}

Point InputSurface::toStage(QPointF point) const
{
    // Qt's points are independent of the display's density, the stage's are not: at a ratio of 2,
    // 100, 50 becomes 200, 100.
    return Point{point.x(), point.y()} * window()->devicePixelRatio();
}

void InputSurface::touch(TouchPhase phase, Point position, int finger)
{
    if (phase == TouchPhase::Began)
        _fingersDown.insert(finger);
    // After cancelTouches() Qt may still report moves and a release of the same finger, which end
    // here.
    if (!_fingersDown.contains(finger))
        return;
    // Taken out before the stage is told, so a cancel from within that call does not end the
    // finger again.
    if (phase == TouchPhase::Ended)
        _fingersDown.erase(finger);
    runtime().stage().touch(phase, position, finger);
}

void InputSurface::mousePressEvent(QMouseEvent* event)
{
    touch(TouchPhase::Began, toStage(event->position()), MOUSE);
}

void InputSurface::mouseMoveEvent(QMouseEvent* event)
{
    touch(TouchPhase::Moved, toStage(event->position()), MOUSE);
}

void InputSurface::mouseReleaseEvent(QMouseEvent* event)
{
    touch(TouchPhase::Ended, toStage(event->position()), MOUSE);
}

void InputSurface::mouseUngrabEvent()
{
    // Does nothing if the button's release has already ended the touch.
    touch(TouchPhase::Ended, OFF_STAGE, MOUSE);
}

void InputSurface::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel)
        cancelTouches();
    for (const QEventPoint& point : event->points()) {
        const Point position = toStage(point.position());
        switch (point.state()) {
        case QEventPoint::Pressed: touch(TouchPhase::Began, position, point.id()); break;
        case QEventPoint::Updated: touch(TouchPhase::Moved, position, point.id()); break;
        case QEventPoint::Released: touch(TouchPhase::Ended, position, point.id()); break;
        default: break;
        }
    }
}

void InputSurface::hoverMoveEvent(QHoverEvent* event)
{
    // The arrow is the window's own, and needs no cursor theme read before the first picture.
    if (showsHand(runtime().stage().hitTest(toStage(event->position()))))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void InputSurface::keyPressEvent(QKeyEvent* event)
{
    // Enter, Tab and Backspace bring control characters as their text, which type() would drop, so
    // editing keys are looked up before text is typed.
    if (event->matches(QKeySequence::Paste))
        type(QGuiApplication::clipboard()->text());
    else if (const std::optional<EditKey> key = editKeyOf(event->key()))
        runtime().stage().pressKey(*key);
    else
        type(event->text());
}

void InputSurface::inputMethodEvent(QInputMethodEvent* event)
{
    // Text still being composed is not passed on, only what is committed.
    type(event->commitString());
}

} // namespace lunko::host
