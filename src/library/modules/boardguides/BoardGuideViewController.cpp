/*
 * Joins a guide's view to a sound manager of its own, and passes the view's stopped and finished
 * events on as the controller's.
 */
#include "library/modules/boardguides/BoardGuideViewController.h"

namespace lunko {

BoardGuideViewController::BoardGuideViewController(const Ref<IBoardGuideView>& view, ISoundMixer& soundMixer)
    : ViewController(view), _boardGuideView(view), _soundManager(soundMixer.newSoundManager())
{
    // Done at construction, because the view insists on a sound player when it starts.
    view->setSoundManager(*_soundManager);
    view->boardGuideStoppedEvent().set({this, [this] { _boardGuideStoppedEvent.invoke(); }});
    view->boardGuideFinishedEvent().set({this, [this] { _boardGuideFinishedEvent.invoke(); }});
}

void BoardGuideViewController::startBoardGuide(Ref<Sound> narration)
{
    _boardGuideView->startBoardGuide(std::move(narration));
}

void BoardGuideViewController::onDestroy()
{
    // This manager was made for this controller alone.
    _soundManager->destroy();
    ViewController::onDestroy();
}

} // namespace lunko
