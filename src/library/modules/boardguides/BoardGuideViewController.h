#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/boardguides/BoardGuideView.h"

namespace lunko {

/// A short animation that shows the child what to do on the board. Its caller presents it modally, starts it, and
/// dismisses it again; it never dismisses itself, and plays once.
class IBoardGuideViewController : public virtual IViewController {
public:
    virtual void startBoardGuide(Ref<Sound> narration = nullptr) = 0;
    /// Halts it where it is; it then never finishes.
    virtual void stopBoardGuide() = 0;
    /// For every `stopBoardGuide`.
    virtual SingleEvent<>& boardGuideStoppedEvent() = 0;
    virtual SingleEvent<>& boardGuideFinishedEvent() = 0;
};

class BoardGuideViewController : public ViewController, public virtual IBoardGuideViewController {
public:
    void startBoardGuide(Ref<Sound> narration = nullptr) override;
    void stopBoardGuide() override { _boardGuideView->stopBoardGuide(); }
    SingleEvent<>& boardGuideStoppedEvent() override { return _boardGuideStoppedEvent; }
    SingleEvent<>& boardGuideFinishedEvent() override { return _boardGuideFinishedEvent; }

protected:
    BoardGuideViewController(const Ref<IBoardGuideView>& view, ISoundMixer& soundMixer);

    void onDestroy() override;

private:
    Ref<IBoardGuideView> _boardGuideView;
    Ref<ISoundManager> _soundManager;
    SingleEvent<> _boardGuideFinishedEvent;
    SingleEvent<> _boardGuideStoppedEvent;
};

} // namespace lunko
