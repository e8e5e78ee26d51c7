#pragma once

#include "library/modules/boardguides/AttachDetachFigureBoardGuide.h"
#include "library/modules/boardguides/BoardGuideProviders.h"
#include "library/modules/createmode/recordingUI/RecordingController.h"
#include "library/modules/createmode/tutorial/CreateTutorialView.h"
#include "library/modules/createmode/tutorial/ICreateModeTutorialFigures.h"

namespace lunko {

/// The ending states of the tutorial.
class CreateTutorialConstants {
public:
    static constexpr const char* STATE_TUTORIAL_FINISHED = "TutorialFinished";
    static constexpr const char* STATE_TUTORIAL_SKIPPED = "TutorialSkipped";
};

/// Leads the child through a first recording: place the main figure and speak, place the second and speak, lift the
/// main figure, put it back and speak. It runs once, as the executer of a tutorial recorder.
class ICreateTutorialViewController : public virtual ICreateModeController {};

class CreateTutorialViewController final : public RecordingController, public ICreateTutorialViewController {
public:
    CreateTutorialViewController(Ref<ICreateCameraMenuViewController> cameraMenu, const Ref<ICreateTutorialView>& view,
                                 Ref<IMicrophoneChecker> microphoneChecker,
                                 Ref<IAttachDetachFigureBoardGuideViewController> attachDetachGuide,
                                 Ref<IPlaceFigureBoardGuideViewControllerProvider> placeFigureGuideProvider,
                                 Ref<ICreateModeTutorialFigures> tutorialFigures, const Ref<ISoundMixer>& soundMixer);

    void handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;
    void handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) override;

private:
    enum class State {
        TutorialStarted,
        PlaceMainFigureGuide,
        PlaceSecondFigureGuide,
        MoveFigureOnSpotGuide,
        RecordingFinished,
        TutorialFinished,
        TutorialSkipped,
    };

    struct Placement {
        Ref<ToyFigure> figure;
        Ref<ToyLocation> location;

        /// The same figure at the same location, as their aliases tell: a toy manager need not hand out one object
        /// for each.
        bool operator==(const Placement& other) const
        {
            return figure->alias() == other.figure->alias() && location->alias() == other.location->alias();
        }
    };

    void setUpCommands() override;
    void onDestroy() override;

    // The script, in its order.
    void onCameraMenuReady() override;
    void onViewReady();
    void askForMainFigure();
    void acceptMainFigure(const Placement& placement);
    void handleStartCommand(const StartCommand& command) override;
    void askForSecondFigure();
    void acceptSecondFigure(const Placement& placement);
    void askToMoveMainFigure();
    void acceptMainFigureOnSpot();
    void finishRecording();
    void handleFinishCommand(const FinishCommand& command) override;
    void onFinishButton() override;

    void skip();
    void end(State finalState);
    void finishSegmentUnderWay();

    template <class Command>
    void openSegment(const Placement& placement);
    void closeSegment();
    void enterListening(const Placement& placement);

    /// Shows the guide in the camera menu's place, until it finishes or is removed.
    void showGuide(Ref<IFigureBoardGuideViewController> guide, const std::string& figureAlias);
    void removeGuide();

    State _currentState = State::TutorialStarted;
    Ref<ICreateTutorialView> _tutorialView;
    Ref<IAttachDetachFigureBoardGuideViewController> _attachDetachGuideController;
    Ref<IPlaceFigureBoardGuideViewControllerProvider> _placeFigureBoardGuideProvider;
    Ref<IFigureBoardGuideViewController> _shownGuide;
    Ref<ISoundManager> _soundManager;
    Ref<ICreateModeTutorialFigures> _tutorialFigures;
    std::optional<Placement> _mainFigure;
    std::optional<Placement> _secondFigure;
    bool _mainFigureRecordingSecondTime = false;
};

} // namespace lunko
