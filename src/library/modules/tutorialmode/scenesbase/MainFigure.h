#pragma once

#include "library/modules/tutorialmode/scenesbase/InformationBubble.h"
#include "library/modules/tutorialmode/scenesbase/TutorialFigure.h"

namespace lunko {

class ISceneView;

/// The tutorial's host. Its mouth moves apart from its body, so that it talks for exactly as long as a narration.
class MainFigure final : public TutorialFigure {
public:
    MainFigure(const std::string& hostAlias, IMainTutorialAssets& assets);

    void mouthShut() { _mouth->play("mouth_shut"); }
    void mouthSpeak() { _mouth->play("mouth_talk"); }

    void firstSceneEnter() { figureArmature()->play("first_scene_enter"); }
    /// The two talk sequences play once through.
    void firstSceneLoop() { _firstSceneTalk->playAnimationSequence(); }
    void generalTalkLoop() { _locationTalk->playAnimationSequence(); }
    void playEstablishTalk() { armature()->play("establish_talk"); }
    void stopGeneralTalkLoopAnimations() { _locationTalk->stop(); }
    /// Also shuts the mouth.
    void stopAllAnimations() override;

    /// Shows what the child should bring next. A host who stands on no location first comes in from the side.
    void showSuggestionBubble(const std::string& alias);
    void hideSuggestionWhenAttached();
    /// The host leaves by the side.
    void hideSuggestionWhenDetached(Handler<> onComplete = {});
    void hideBubble() { _bubble->hide(); }

    /// With the bubble over it.
    void addToView(ISceneView& sceneView);
    void removeFromView(ISceneView& sceneView);

private:
    void onDestroy() override;
    void suggestFromTheSide(const std::string& alias);

    Ref<Armature> _mouth;
    Ref<AnimationSequenceController> _firstSceneTalk;
    Ref<AnimationSequenceController> _locationTalk;
    Ref<InformationBubble> _bubble;
    Ref<AnimationController> _sideEntrance;
};

} // namespace lunko
