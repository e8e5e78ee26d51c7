#pragma once

#include "library/dependencies/controllers/IModeViewController.h"

namespace lunko {

/// The screen that downloads the content, and offers a retry for as long as that fails.
class IDownloadModeViewController : public virtual IModeViewController {
public:
    /// The content is on the device, and the screen has left.
    virtual SingleEvent<>& downloadCompleteEvent() = 0;
    virtual void startDownload() = 0;
    /// Starts as `startDownload` does, when a step that must come before the download, such as the clearing of old
    /// content, has failed: on the failure and its retry. Each retry runs the step again, which throws while the disk
    /// refuses it, and goes on to the download once it has gone through.
    virtual void startDownloadAfterFailedStep(Handler<> step) = 0;
};

} // namespace lunko
