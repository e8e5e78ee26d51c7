#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/display/Sprite.h"

#include <string>

namespace lunko {

class Image;

/// A labelled box of the simulator, with a picture beside the label where there is one. All of it takes the mouse.
class ButtonComponentBase : public Sprite {
public:
    static constexpr double BUTTON_WIDTH = 40;
    static constexpr double BUTTON_HEIGHT = 20;

    explicit ButtonComponentBase(std::string label);

    const std::string& label() const { return _label; }
    void setLabel(std::string label);
    void setHighlighted(bool isHighlighted);

    /// The mouse was released over the box, wherever it was pressed.
    SingleEvent<>& releaseEvent() { return _releaseEvent; }

protected:
    Rect boundsIn(const Matrix& space) const override { return space.map(AREA); }
    DisplayObject* hitTestLocal(Point point) override { return AREA.contains(point) ? this : nullptr; }

private:
    static constexpr Rect AREA{0, 0, BUTTON_WIDTH, BUTTON_HEIGHT};

    void onCreate() override { setLabel(_label); }
    void onRelease(const DisplayObject& target);

    std::string _label;
    Ref<Image> _box;
    SingleEvent<> _releaseEvent;
};

/// A push button of the board.
class ButtonComponent final : public ButtonComponentBase {
public:
    explicit ButtonComponent(std::string alias);

    SingleEvent<>& buttonDownEvent() { return _buttonDownEvent; }
    SingleEvent<>& buttonUpEvent() { return releaseEvent(); }

private:
    void onTouch(TouchEvent& touch);

    SingleEvent<> _buttonDownEvent;
};

} // namespace lunko
