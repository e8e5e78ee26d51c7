#pragma once

#include "host/raster/Rasterizer.h"
#include "runtime/display/Screen.h"

namespace lunko::host {

/// A screen that nobody watches: it draws only when a picture is asked for.
class VirtualScreen final : public IScreen {
public:
    explicit VirtualScreen(Size size) : _size(size) {}

    /// While no context is to be had, a request for one waits.
    void setContextAvailable(bool isAvailable);
    bool isKeyboardWanted() const { return _isKeyboardWanted; }

    Size size() const override { return _size; }
    void acquireContext(Handler<> ready) override;
    void releaseContext() override { _rasterizer = {}; }
    Bitmap capture(const DrawList& list, Size size) override { return _rasterizer.render(list, size); }
    void setKeyboardWanted(bool isWanted) override { _isKeyboardWanted = isWanted; }

private:
    void answerRequest();

    Size _size;
    Rasterizer _rasterizer;
    Handler<> _contextReady;
    bool _isContextAvailable = true;
    bool _isKeyboardWanted = false;
};

} // namespace lunko::host
