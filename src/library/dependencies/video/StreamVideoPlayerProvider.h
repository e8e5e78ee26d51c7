#pragma once

#include "runtime/core/Object.h"

namespace lunko {

class IStreamVideo;

class IStreamVideoPlayerProvider : public virtual Object {
public:
    /// The one that suits the device, the same each time. The user initialises it.
    virtual Ref<IStreamVideo> streamVideo() const = 0;
};

class StreamVideoPlayerProvider final : public IStreamVideoPlayerProvider {
public:
    StreamVideoPlayerProvider();

    Ref<IStreamVideo> streamVideo() const override { return _streamVideo; }

private:
    Ref<IStreamVideo> _streamVideo;
};

} // namespace lunko
