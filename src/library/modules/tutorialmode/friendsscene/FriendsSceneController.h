/*
 * Declares the friends scene as a small set of transitions around two pieces of state: which
 * friends are still to be met, and whether the establishing shot or a close-up is on screen. View
 * events, the reminder timer and the toy's events all end up in these private methods, and the two
 * flags tell them what they may redraw or must interrupt.
 */
#pragma once

#include "library/modules/boardguides/ClickOnBoardGuide.h"
#include "library/modules/tutorialmode/friendsscene/FriendsSceneView.h"
#include "library/modules/tutorialmode/scenesbase/ReminderTimer.h"
#include "library/modules/tutorialmode/scenesbase/SceneController.h"

namespace lunko {

/// The child puts each of the host's friends on the board and meets it, and is then shown the board's button.
class IFriendsSceneController : public virtual ISceneController {};

class FriendsSceneController final : public SceneController, public IFriendsSceneController {
public:
    FriendsSceneController(const Ref<IFriendsSceneView>& view, const Ref<IBoardSet>& boardSet,
                           Ref<IClickOnBoardGuideViewController> clickOnBoardGuideViewCtrl);

    void setAssets(const Ref<IMainTutorialAssets>& assets) override;
    void start(ISoundManager& soundManager) override;
    void onElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void onElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void stopAllActions() override;

private:
    // The first state takes the toy's events; the second begins after the closing narration and
    // ignores them.
    enum class State { STATE_PRESENT_FRIENDS_ACTIVE, STATE_BOARD_TUTORIAL_DISPLAYING };

    void onDestroy() override;
    void figuresAssetsReady();
    void initFigures();
    const Ref<ITutorialFigure>& tutorialFigure(const ToyFigure& figure) const;
    void stopStandingFigures();
    void onDetachFigureAtLocation(ITutorialFigure& lifted, const std::string& locationAlias);

    void goToEstablishingShot();
    void refreshEstablishingShotDisplay();
    void showCloseUp(const std::string& locationAlias);
    void actionsOnPresentFigure(const Ref<ITutorialFigure>& figure, const std::string& locationAlias);
    void introduceCurrentFigure();
    void onFriendPresentedComplete();

    void startTimer();
    void onTimerTick();
    void suggestNextFriend();
    void interruptSuggestion();
    // Takes what was true when the suggestion began, not what is true now.
    void endSuggestion(bool wasAttached);
    void returnFromSuggestion();

    void allFriendsPresentedComplete();
    void startBoardClickGuide();
    void finish();

    Ref<IBoardSet> _boardSet;
    Ref<IFriendsSceneView> _view;
    Ref<IClickOnBoardGuideViewController> _clickOnBoardGuideViewCtrl;
    State _currentState = State::STATE_PRESENT_FRIENDS_ACTIVE;
    // Loses a friend when it is placed, before its introduction is heard; empty means the closing
    // narration is due.
    std::vector<std::string> _friendsToPresent;
    std::vector<Ref<ITutorialFigure>> _tutorialFigures; ///< In board order, the host among them; empty until loaded.
    // The friend introduced last; null until the first one, and kept after its introduction.
    Ref<ITutorialFigure> _currentFigure;
    // True from the outset, so that figures loaded late are drawn.
    bool _isEstablishingShotVisible = true;
    // True only while the host's suggestion can be interrupted.
    bool _isForgetFriendNarrationPlaying = false;
    ReminderTimer _timerNoAttachActivity{this, &FriendsSceneController::onTimerTick};
};

} // namespace lunko
