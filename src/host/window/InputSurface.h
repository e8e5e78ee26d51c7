#pragma once

#include "runtime/display/Touch.h"

#include <QQuickItem>
#include <set>

namespace lunko::host {

/// Lies over the whole window and hands the mouse, fingers, keys and input methods to the stage. Where a web view
/// shows and the overlay does not cover it, it lets them through to the page.
class InputSurface final : public QQuickItem {
public:
    InputSurface(QQuickItem& parent, const QQuickItem& webLayer);

    void setKeyboardWanted(bool isWanted);
    /// Ends the touches under way off the stage, so that none counts as a tap.
    void cancelTouches();

private:
    bool contains(const QPointF& point) const override;
    Point toStage(QPointF point) const;
    void touch(TouchPhase phase, Point position, int finger);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void touchEvent(QTouchEvent* event) override;
    void hoverEnterEvent(QHoverEvent* event) override { hoverMoveEvent(event); }
    void hoverMoveEvent(QHoverEvent* event) override;

    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

    const QQuickItem& _webLayer;
    std::set<int> _fingersDown;
};

} // namespace lunko::host
