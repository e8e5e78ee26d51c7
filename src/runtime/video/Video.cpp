/*
 * Draws an attached stream's present picture into the viewport and turns two of its statuses into
 * `renderStateChanged`. Drawing and bounds both ask the stream for its picture anew, so no copy
 * has to be kept in step while it plays.
 */
#include "runtime/video/Video.h"

#include "runtime/display/DrawList.h"

#include <algorithm>

namespace lunko {

namespace {

constexpr Color BAR_COLOR = 0x000000;

Rect fitted(Size picture, const Rect& viewport)
{
    // A picture of 640 by 480 in 1280 by 720 gets min(2, 1.5) = 1.5, so each side moves by (960 -
    // 1280) / 2 = -160 and the height stays.
    const double scale = std::min(viewport.width / picture.width, viewport.height / picture.height);
    return viewport.inflated((picture.width * scale - viewport.width) / 2,
                             (picture.height * scale - viewport.height) / 2);
}

} // namespace

void Video::attachStream(Ref<VideoStream> stream)
{
    if (_stream)
        _stream->statusChanged.remove(this);
    _stream = std::move(stream);
    if (_stream)
        _stream->statusChanged.add({this, &Video::onStatus});
}

void Video::draw(DrawList& list, const Matrix& toPixels, double opacity) const
{
    const std::shared_ptr<const Texture> picture = _stream ? _stream->picture() : nullptr;
    if (!picture)
        return;
    // The bars are one rectangle beneath the picture, so it has to be added first.
    list.add({.frame = _viewport}, toPixels, opacity, BAR_COLOR);
    list.add({.texture = picture, .frame = fitted(picture->size(), _viewport)}, toPixels, opacity);
}

Rect Video::boundsIn(const Matrix& space) const
{
    return _stream && _stream->picture() ? space.map(_viewport) : Rect{};
}

void Video::onStatus(VideoStream::Status status, const std::string&)
{
    if (status == VideoStream::Status::Opened || status == VideoStream::Status::Started)
        renderStateChanged();
}

} // namespace lunko
