#pragma once

#include "runtime/core/Object.h"
#include "runtime/sound/Microphone.h"

namespace lunko {

class IMicrophoneProvider : public virtual Object {
public:
    /// Set up for a child's voice; none on a device without one.
    virtual Microphone* defaultMicrophone() const = 0;
};

class MicrophoneProvider final : public IMicrophoneProvider {
public:
    MicrophoneProvider();

    Microphone* defaultMicrophone() const override { return _microphone; }

private:
    Microphone* _microphone;
};

} // namespace lunko
