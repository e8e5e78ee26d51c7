/*
 * Gives the start scene two sounds to play in turn or alone, a knocking and a narration. Each call
 * passes the asset and the caller's completion handler on to the inherited narrate, and no state
 * is kept here.
 */
#pragma once

#include "library/modules/tutorialmode/scenesbase/SceneView.h"

namespace lunko {

class IStartSceneView : public virtual ISceneView {
public:
    virtual void playKnockingSound(Handler<> onComplete) = 0;
    virtual void playEnterTutorialNarration(Handler<> onComplete) = 0;
};

class StartSceneView final : public SceneView, public IStartSceneView {
public:
    explicit StartSceneView(Ref<IBoardSet> boardSet) : SceneView(std::move(boardSet)) {}

    void playKnockingSound(Handler<> onComplete) override { narrate(assets().knockingSound(), std::move(onComplete)); }
    void playEnterTutorialNarration(Handler<> onComplete) override
    {
        narrate(assets().narrationFirstSceneEnter(), std::move(onComplete));
    }
};

} // namespace lunko
