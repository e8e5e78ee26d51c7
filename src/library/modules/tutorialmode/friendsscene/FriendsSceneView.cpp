/*
 * Gives each of the scene's moments its narration, reporting the end through the caller's handler
 * or, for an introduction, through the view's own event.
 */
#include "library/modules/tutorialmode/friendsscene/FriendsSceneView.h"

namespace lunko {

void FriendsSceneView::playFriendPresentNarration(std::string_view figureAlias)
{
    narrate(assets().getFriendPresentSound(figureAlias), {this, [this] { _presentFriendCompleteEvent.invoke(); }});
}

void FriendsSceneView::playAllFriendDoneNarration(Handler<> onComplete)
{
    narrate(assets().narrationLetFunBegin(), std::move(onComplete));
}

void FriendsSceneView::playNarrationForgotFriend(std::string_view figureAlias, Handler<> onComplete)
{
    narrate(assets().getFriendNotPresentedSound(figureAlias), std::move(onComplete));
}

void FriendsSceneView::setAssets(Ref<IMainTutorialAssets> assets)
{
    // The set goes in first. LocationSceneController must wait for customAssetsReadyEvent() before
    // setLocationArmatures(); here it can follow at once.
    SceneView::setAssets(std::move(assets));
    setLocationArmatures();
}

} // namespace lunko
