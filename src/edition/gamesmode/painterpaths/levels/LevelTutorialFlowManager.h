#pragma once

#include "edition/gamesmode/painterpaths/IPainterPathDetachAttachLogicHandler.h"
#include "edition/gamesmode/painterpaths/levels/Tutorial.h"
#include "library/events/OneTimeEvent.h"

namespace lunko::painterpaths {

/// Stands between the board and the rules while a level teaches the game, and lets through what fits the lesson.
class ILevelTutorialFlowManager : public virtual IPainterPathDetachAttachLogicHandler {
public:
    virtual void startTutorialIntro() = 0;
    virtual SingleEvent<>& tutorialIntroCompleteEvent() = 0;
    /// Once the intro is over and the first guide line shows.
    virtual void startFlow() = 0;
    /// The rules have had the completing move already.
    virtual OneTimeEvent<>& tutorialFlowCompleteEvent() = 0;
};

class LevelTutorialFlowManager : public ILevelTutorialFlowManager {
public:
    LevelTutorialFlowManager(Ref<IPainterPathsView> view, Ref<IPainterPathDetachAttachLogicHandler> detachAttachLogic,
                             Ref<ISoundPlayer> soundPlayer, const IBoardSet& boardSet)
        : _tutorial(make<Tutorial>(std::move(view), std::move(soundPlayer), boardSet)),
          _detachAttachLogic(std::move(detachAttachLogic))
    {}

    SingleEvent<>& tutorialIntroCompleteEvent() override { return _tutorialIntroCompleteEvent; }
    OneTimeEvent<>& tutorialFlowCompleteEvent() override { return _tutorialFlowCompleteEvent; }

protected:
    void onDestroy() override { _tutorial->destroy(); }

    const Ref<Tutorial> _tutorial;
    const Ref<IPainterPathDetachAttachLogicHandler> _detachAttachLogic;

private:
    SingleEvent<> _tutorialIntroCompleteEvent;
    OneTimeEvent<> _tutorialFlowCompleteEvent;
};

} // namespace lunko::painterpaths
