/*
 * Gives a screen its default behaviour: commands looked up by class in executeCommand() end as
 * calls on the theme stage. setUpCommands() must fill the map before the first command, and
 * startController() must have supplied the stage before a command that uses it.
 */
#include "library/modules/createmode/CreateModeController.h"

namespace lunko {

void CreateModeController::startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes)
{
    _storyRecorder = std::move(storyRecorder);
    _themes = std::move(createThemes);
}

void CreateModeController::setUpCommands()
{
    // The command class is deduced from the handler's parameter. The call through a member pointer
    // stays virtual, so a subclass's override of a handler is reached without another mapping.
    const auto map = [this]<class Command>(void (CreateModeController::*handler)(const Command&)) {
        _commandHandlers.mapClassToHandler<Command>(
            [this, handler](const Ref<Command>& command) { (this->*handler)(*command); });
    };
    map(&CreateModeController::handleStartCommand);
    map(&CreateModeController::handleEnterFigureCommand);
    map(&CreateModeController::handleExitFigureCommand);
    map(&CreateModeController::handleThemeCommand);
    map(&CreateModeController::handleThemeEffectAnimation);
    map(&CreateModeController::handleFinishCommand);
}

void CreateModeController::handleEnterFigureCommand(const EnterFigureCommand& command)
{
    _themes->enterFigure(command.figure()->alias(), command.location()->alias());
}

void CreateModeController::handleExitFigureCommand(const ExitFigureCommand& command)
{
    _themes->exitFigure(command.figure()->alias());
}

void CreateModeController::handleThemeCommand(const ThemeCommand& command)
{
    _themes->startTheme(command.themeName());
}

void CreateModeController::handleThemeEffectAnimation(const ThemeAnimationCommand& command)
{
    _themes->handleThemeEffect(command.effectButtonIndex(), command.isAnimationPlaying());
}

void CreateModeController::handleFinishCommand(const FinishCommand&)
{
    _themes->reset();
}

void CreateModeController::onDestroy()
{
    // The events are emptied first, so that nothing destroyed below can signal the presenter
    // through them.
    _controllerReadyEvent.remove();
    _controllerDeactivatedEvent.remove();
    _resources.destroy();
    ViewController::onDestroy();
}

} // namespace lunko
