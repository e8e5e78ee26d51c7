#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/video/VideoStream.h"

namespace lunko {

/// Shows a stream's picture whole, as large as fits a rectangle, between black bars. Without a picture it shows
/// nothing, and it never takes a touch.
class Video final : public DisplayObject {
public:
    /// In its own coordinates.
    void setViewport(const Rect& viewport) { _viewport = viewport; }
    void attachStream(Ref<VideoStream> stream);

    /// Twice for each video: when its size is known, and when its picture has started.
    Signal<> renderStateChanged;

private:
    void draw(DrawList& list, const Matrix& toPixels, double opacity) const override;
    Rect boundsIn(const Matrix& space) const override;
    DisplayObject* hitTestLocal(Point) override { return nullptr; }

    void onStatus(VideoStream::Status status, const std::string& text);

    Rect _viewport;
    Ref<VideoStream> _stream;
};

} // namespace lunko
