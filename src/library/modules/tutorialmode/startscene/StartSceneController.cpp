/*
 * Runs the opening scene as a chain in which each step starts the next: a short delay, the knock,
 * the greeting, the end. The sounds set the pace, since the knocking and then the narration call
 * the following step when they finish.
 */
#include "library/modules/tutorialmode/startscene/StartSceneController.h"

#include "library/settingsandservices/logging/LogManager.h"

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<StartSceneController>();

} // namespace

void StartSceneController::start(ISoundManager& soundManager)
{
    LOGGER.debug("Starting main tutorial intro scene");
    SceneController::start(soundManager);
    // `addFigure` makes the whole figure layer visible, so the host is hidden first and stays
    // unseen until the knock.
    mainFigure()->hideFigure();
    _view->addFigure(*mainFigure());
    _knockDelay.start();
}

void StartSceneController::knock()
{
    mainFigure()->mouthShut();
    mainFigure()->showFigure();
    mainFigure()->firstSceneEnter();
    _view->playKnockingSound({this, &StartSceneController::greet});
}

void StartSceneController::greet()
{
    mainFigure()->firstSceneLoop();
    mainFigure()->mouthSpeak();
    _view->playEnterTutorialNarration({this, &StartSceneController::finish});
}

void StartSceneController::finish()
{
    mainFigure()->mouthShut();
    LOGGER.debug("Main tutorial intro scene complete");
    invokeCompleteEvent();
}

} // namespace lunko
