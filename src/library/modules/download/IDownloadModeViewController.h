#pragma once

#include "library/dependencies/controllers/IModeViewController.h"

namespace lunko {

/// The screen that downloads the content, and offers a retry for as long as that fails.
class IDownloadModeViewController : public virtual IModeViewController {
public:
    /// The content is on the device, and the screen has left.
    virtual SingleEvent<>& downloadCompleteEvent() = 0;
    virtual void startDownload() = 0;
};

} // namespace lunko
