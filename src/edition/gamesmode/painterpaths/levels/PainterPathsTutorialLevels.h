/*
 * Adapts the standard level to teaching: the template parameter decides which flow manager is
 * created, and the paths keep their configured order.
 */
#pragma once

#include "edition/gamesmode/painterpaths/levels/Level1TutorialFlowManager.h"
#include "edition/gamesmode/painterpaths/levels/Level2TutorialFlowManager.h"
#include "edition/gamesmode/painterpaths/levels/PainterPathsLevel.h"

namespace lunko::painterpaths {

/// A level that teaches. Its paths come in the order of the lesson.
template <class FlowManager>
class PainterPathsTutorialLevel final : public PainterPathsLevel {
public:
    PainterPathsTutorialLevel(LevelConfiguration configuration, Ref<IBoardSet> boardSet)
        : PainterPathsLevel(std::move(configuration)), _boardSet(std::move(boardSet))
    {}

    Ref<ILevelTutorialFlowManager> createFlowManager(Ref<IPainterPathsView> view,
                                                     Ref<IPainterPathDetachAttachLogicHandler> rules,
                                                     Ref<ISoundPlayer> soundPlayer) const override
    {
        // A flow manager must have a constructor that takes these four arguments in this order.
        // The board set is dereferenced, so it must not be null.
        return make<FlowManager>(std::move(view), std::move(rules), std::move(soundPlayer), *_boardSet);
    }

private:
    // The chosen entry is erased after each pick, so index 0 walks through the list: from A, B, C
    // it takes A, then B, then C.
    int choosePath(int) const override { return 0; }

    Ref<IBoardSet> _boardSet;
};

using PainterPathsTutorialLevel1 = PainterPathsTutorialLevel<Level1TutorialFlowManager>;
using PainterPathsTutorialLevel2 = PainterPathsTutorialLevel<Level2TutorialFlowManager>;

} // namespace lunko::painterpaths
