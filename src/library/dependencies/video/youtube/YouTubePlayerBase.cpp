/*
 * Stores the window in design units and computes its pixels on demand. A stage resize therefore
 * changes no stored value: it calls the subclass's applyViewport(), which reads viewport() anew,
 * just as setSize() does.
 */
#include "library/dependencies/video/youtube/YouTubePlayerBase.h"

#include "library/dependencies/layout/CoordinateSystem.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunko {
namespace {

// Takes doubles so that the callers' integers convert at the call; inside the braces that would be
// a narrowing error.
Rect rectOf(double x, double y, double width, double height)
{
    return {x, y, width, height};
}

} // namespace

YouTubePlayerBase::YouTubePlayerBase(int x, int y, int width, int height, Ref<CoordinateSystem> coordinateSystem)
    : _window(rectOf(x, y, width, height)), _coordinateSystem(std::move(coordinateSystem))
{
    runtime().stage().resized.add({this, &YouTubePlayerBase::applyViewport});
}

void YouTubePlayerBase::setSize(int x, int y, int width, int height)
{
    _window = rectOf(x, y, width, height);
    applyViewport();
}

Rect YouTubePlayerBase::viewport() const
{
    const Size screen = runtime().stage().size();
    const double scaleX = static_cast<double>(screen.width) / CoordinateSystem::MaxWidth;
    const double scaleY = static_cast<double>(screen.height) / CoordinateSystem::MaxHeight;
    // The window grows by half the slack on each side before scaling: with a slack of 100, x 200
    // and width 300 become 150 and 400.
    const double halfSlack = _coordinateSystem->slack() / 2;
    return {(_window.x - halfSlack) * scaleX, _window.y * scaleY, (_window.width + 2 * halfSlack) * scaleX,
            _window.height * scaleY};
}

std::string YouTubePlayerBase::siteUrl(const std::string& pathAndQuery)
{
    return runtime().device().deployment.videoSiteUrl + pathAndQuery;
}

} // namespace lunko
