#pragma once

#include "library/dependencies/views/View.h"
#include "library/events/SingleEvent.h"

namespace lunko {

/// The level menu. It is shown once.
class IGamesUnlockView : public virtual IView {
public:
    /// Opens the first page.
    virtual void playEnterAnimation() = 0;
    virtual void setLevelsNumber(int levelsUnlocked, int totalLevels) = 0;
    /// Once, after the menu has left, with the number of the level that was pressed first.
    virtual SingleEvent<int>& levelSelectedEvent() = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;
    virtual void beginLoad() = 0;
    virtual void disposeAssets() = 0;
};

} // namespace lunko
