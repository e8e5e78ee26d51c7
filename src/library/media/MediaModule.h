#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The microphone, the voice recorder and the players of video files.
class MediaModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
