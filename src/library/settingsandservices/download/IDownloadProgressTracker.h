#pragma once

#include "runtime/core/Object.h"

namespace lunko {

class IDownloadProgressTracker : public virtual Object {
public:
    /// A download has stored one more content file. Files that were there already do not count.
    virtual void notifyProgress() = 0;
};

} // namespace lunko
