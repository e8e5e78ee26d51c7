#pragma once

#include "library/modules/tutorialmode/scenesbase/SceneView.h"

namespace lunko {

class IFriendsSceneView : public virtual ISceneView {
public:
    /// A friend's introduction has been said to its end.
    virtual SingleEvent<>& presentFriendCompleteEvent() = 0;
    virtual void playFriendPresentNarration(std::string_view figureAlias) = 0;
    virtual void playAllFriendDoneNarration(Handler<> onComplete) = 0;
    virtual void playNarrationForgotFriend(std::string_view figureAlias, Handler<> onComplete) = 0;
};

class FriendsSceneView final : public SceneView, public IFriendsSceneView {
public:
    explicit FriendsSceneView(Ref<IBoardSet> boardSet) : SceneView(std::move(boardSet)) {}

    SingleEvent<>& presentFriendCompleteEvent() override { return _presentFriendCompleteEvent; }
    void playFriendPresentNarration(std::string_view figureAlias) override;
    void playAllFriendDoneNarration(Handler<> onComplete) override;
    void playNarrationForgotFriend(std::string_view figureAlias, Handler<> onComplete) override;

    /// The scene before has loaded the close-ups of the locations into the same set.
    void setAssets(Ref<IMainTutorialAssets> assets) override;
    void loadCustomAssets() override { loadSubset(&IMainTutorialAssets::loadFiguresAssets); }

private:
    SingleEvent<> _presentFriendCompleteEvent;
};

} // namespace lunko
