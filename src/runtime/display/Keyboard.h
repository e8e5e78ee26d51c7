#pragma once

#include <string_view>

namespace lunko {

class DisplayObject;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Tab };

/// A display object that can be typed into.
class IKeyboardTarget {
public:
    virtual ~IKeyboardTarget() = default;

    virtual void onText(std::string_view utf8) = 0;
    virtual void onKey(EditKey key) = 0;
    virtual void onFocusChanged(bool hasFocus) = 0;
};

} // namespace lunko
