#pragma once

#include "runtime/display/Keyboard.h"
#include "runtime/display/Sprite.h"

#include <array>
#include <map>

namespace lunko {

class IScreen;

/// The screen, in pixels, as four layers. It routes touches and typing to what they are meant for.
class Stage {
public:
    explicit Stage(IScreen& screen);

    /// Bottom up.
    Sprite& videoPlane() const { return *_layers[0]; }
    Sprite& displayList() const { return *_layers[1]; }
    Sprite& windows() const { return *_layers[2]; }
    Sprite& overlay() const { return *_layers[3]; }
    const std::array<Ref<Sprite>, 4>& layers() const { return _layers; }

    Size size() const { return _size; }
    Signal<> resized;

    DisplayObject* hitTest(Point position) const;
    /// A touch has ended over this object, wherever it began. It follows the touch's own last event.
    Signal<const DisplayObject&> releasedOver;

    /// The object that typing goes to. It loses the focus when a touch begins elsewhere or it leaves the stage.
    DisplayObject* focus() const;
    /// The object is an IKeyboardTarget, or none.
    void setFocus(DisplayObject* object);

    // For hosts. Each runs as an event.
    void resize(Size size);
    /// `finger` tells simultaneous touches apart.
    void touch(TouchPhase phase, Point position, int finger = 0);
    void typeText(std::string_view utf8);
    void pressKey(EditKey key);

private:
    void deliver(TouchPhase phase, Point position, const std::vector<std::weak_ptr<DisplayObject>>& began);
    IKeyboardTarget* keyboardTarget();

    IScreen& _screen;
    Size _size;
    std::array<Ref<Sprite>, 4> _layers;
    std::map<int, std::vector<std::weak_ptr<DisplayObject>>> _touchPaths;
    std::weak_ptr<DisplayObject> _focus;
};

} // namespace lunko
