/*
 * Chooses the stream video once, at construction, by whether the manufacturer's name contains
 * "android" in upper or lower case.
 */
#include "library/dependencies/video/StreamVideoPlayerProvider.h"

#include "library/dependencies/video/StreamVideo.h"
#include "runtime/Runtime.h"

#include <cstring>

namespace lunko {

StreamVideoPlayerProvider::StreamVideoPlayerProvider()
{
    if (strcasestr(runtime().device().manufacturer.c_str(), "android"))
        _streamVideo = make<AndroidStreamVideo>();
    else
        _streamVideo = make<IosStreamVideo>();
}

} // namespace lunko
