/*
 * Animates the host as two parts, a body and a mouth, with a speech bubble that has its own
 * armature. A suggestion takes one of two paths: an attached host talks at once in the close-up,
 * while an unattached one enters from the side first and only then shows the bubble. Hiding a
 * suggestion has two matching forms.
 */
#include "library/modules/tutorialmode/scenesbase/MainFigure.h"

#include "library/modules/tutorialmode/scenesbase/SceneView.h"

namespace lunko {

namespace {

const AnimationSequence FIRST_SCENE_TALK{"first_scene_talk_1", "first_scene_talk_2", "first_scene_talk_3",
                                         "first_scene_talk_4"};
const AnimationSequence LOCATION_TALK{"present_new_location", "general_talk_1", "general_talk_2",
                                      "general_talk_3",       "general_talk_4", "general_talk_5"};

} // namespace

// The base is built first, so `figureArmature()` is already valid for the initialisers below it.
MainFigure::MainFigure(const std::string& hostAlias, IMainTutorialAssets& assets)
    : TutorialFigure(hostAlias, assets.getPooledArmature(hostAlias)), _mouth(figureArmature()->child("mouth")),
      _firstSceneTalk(make<AnimationSequenceController>(figureArmature(), FIRST_SCENE_TALK)),
      _locationTalk(make<AnimationSequenceController>(figureArmature(), LOCATION_TALK)),
      _bubble(make<InformationBubble>(assets)), _sideEntrance(make<AnimationController>(figureArmature()))
{}

void MainFigure::stopAllAnimations()
{
    mouthShut();
    _mouth->stop();
    TutorialFigure::stopAllAnimations();
}

void MainFigure::showSuggestionBubble(const std::string& alias)
{
    showFigure();
    // Bubble and mouth wait for the entrance to end. The lambda copies the alias because the
    // caller's string may be gone by then.
    if (!isAttached())
        return _sideEntrance->play("side_enter", {this, [this, alias] { suggestFromTheSide(alias); }});
    _bubble->show(alias, true);
    mouthSpeak();
    generalTalkLoop();
}

void MainFigure::suggestFromTheSide(const std::string& alias)
{
    mouthSpeak();
    _bubble->show(alias);
    figureArmature()->play("side_talk_1");
}

void MainFigure::hideSuggestionWhenAttached()
{
    hideFigure();
    hideBubble();
}

void MainFigure::hideSuggestionWhenDetached(Handler<> onComplete)
{
    hideBubble();
    figureArmature()->play("side_exit", std::move(onComplete));
}

void MainFigure::addToView(ISceneView& sceneView)
{
    // The figure goes in before the bubble, as both share one layer and the later child lies on
    // top.
    sceneView.addFigure(*this);
    sceneView.addTutorialHostFigureInfoBubble(*_bubble);
}

void MainFigure::removeFromView(ISceneView& sceneView)
{
    sceneView.removeFigure(*this);
    sceneView.removeTutorialHostFigureInfoBubble(*_bubble);
}

void MainFigure::onDestroy()
{
    // The base destroys only the body's armature, so the bubble's pooled one has to be given up
    // here.
    _bubble->destroy();
    TutorialFigure::onDestroy();
}

} // namespace lunko
