#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// The content's version, places and download, and the walk over a story. The edition binds their settings.
class ContentDownloadModule final : public Module {
public:
    void configure(Injector& injector) const override;
};

} // namespace lunko
