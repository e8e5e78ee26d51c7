/*
 * Plays the recorder's story inside the television's screen. Starting the controller makes the
 * view load; once it is ready, the theme stage is scaled into the screen and the entrance plays,
 * and only then is the story loaded, checked and started. The story's end, an early skip and a
 * story that fails to load all lead to the view's exit, which destroys the player and reports the
 * deactivated state.
 */
#include "library/modules/createmode/watch/CreateWatchViewController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"

namespace lunko {

namespace {

const auto LOGGER = LogManager::getLogger<CreateWatchViewController>();

/// The television's screen.
constexpr Rect WINDOW{478, 131.75, 1090.3, 613.3};

/// Throws unless the stage can show all of the story, and the story has an end.
void ensurePlayable(const CommandsList& story, const ICreateThemes& stage)
{
    const auto checkPlacement = [&](const Ref<LocationFigureCommand>& command) {
        return stage.hasFigure(command->figure()->alias()) && stage.hasLocation(command->location()->alias());
    };
    ClassToHandlerMapper<ICommand, bool> checks;
    checks.mapClassToHandler<FinishCommand>([](const auto&) { return true; });
    checks.mapClassToHandler<EnterFigureCommand>(checkPlacement);
    checks.mapClassToHandler<ExitFigureCommand>(checkPlacement);
    checks.mapClassToHandler<ThemeCommand>([&](const auto& command) { return stage.hasTheme(command->themeName()); });
    checks.mapClassToHandler<ThemeAnimationCommand>([](const auto& command) {
        // Effect buttons count from one: 0 is refused, and `EFFECT_COUNT` itself is accepted.
        return command->effectButtonIndex() >= 1 && command->effectButtonIndex() <= ThemeAnimationCommand::EFFECT_COUNT;
    });

    for (const Ref<ICommand>& command : story)
        Ensure::isTrue(checks.invokeHandlerForInstance(command), "The stage cannot show " + command->toString());
    // The empty test must come first, since an empty list has no last command to look at. A
    // `FinishCommand` earlier in the story passes the loop above but does not satisfy this.
    Ensure::isTrue(!story.empty() && std::dynamic_pointer_cast<FinishCommand>(story.back()), "The story has no end");
}

} // namespace

CreateWatchViewController::CreateWatchViewController(const Ref<ICreateWatchView>& view,
                                                     const Ref<ISoundMixer>& soundMixer,
                                                     Ref<ICreatedStoryPlayerProvider> storyPlayerProvider)
    : CreateModeController(view), _view(view), _storyPlayerProvider(std::move(storyPlayerProvider)),
      _soundManager(addResourcesToDestroy(soundMixer->newSoundManager()))
{
    view->setSoundPlayer(_soundManager->newSoundPlayer());
    view->viewReadyEvent().set({this, &CreateWatchViewController::onViewReady});
    view->skipWatchEvent().set({this, &CreateWatchViewController::onSkip});
    view->viewExitedEvent().set({this, [this] {
                                     // The player goes before the state is reported, so a listener
                                     // that starts the controller again finds no old player here.
                                     destroyAndReset(_storyPlayer);
                                     controllerDeactivatedEvent().invoke(WATCH_DEACTIVATED_STATE);
                                 }});
}

void CreateWatchViewController::startController(Ref<ICreatedStoryRecorder> storyRecorder,
                                                Ref<ICreateThemes> createThemes)
{
    CreateModeController::startController(std::move(storyRecorder), std::move(createThemes));
    _view->showWatchView();
}

void CreateWatchViewController::onViewReady()
{
    // The stage is fitted to the screen before the entrance begins, so it is in place when the
    // screen opens.
    themes()->scaleThemesContainer(WINDOW.x, WINDOW.y, WINDOW.width, WINDOW.height);
    controllerReadyEvent().invoke();
    _view->prepareToPlayStory({this, &CreateWatchViewController::playStory});
}

void CreateWatchViewController::playStory()
{
    _storyPlayer = loadStory();
    // With nothing to play, the television closes as it would after a story, so the deactivated
    // state is still reported.
    if (!_storyPlayer)
        return _view->exitAndUnloadView();

    // Set before the start command, so that even a story that ends at once closes the view.
    _storyPlayer->setEndStoryListener({this, [this] {
                                           _storyPlayer->removeEndStoryListener();
                                           _view->exitAndUnloadView();
                                       }});
    _storyPlayer->executeCommand(make<StartCommand>());
}

Ref<ICreatedStoryPlayer> CreateWatchViewController::loadStory()
{
    try {
        // Reading, checking, fetching the voice and creating the player share one `try`, so a
        // standard exception from any of them is logged and gives null. The check has to read the
        // queue before it is moved into the player.
        CommandsQueue queue = storyRecorder()->getCommandsQueue();
        ensurePlayable(queue.rawArray(), *themes());
        Ref<FileSound> voice = storyRecorder()->getRecordedSound();
        return _storyPlayerProvider->create(*this, std::move(queue), std::move(voice), _soundManager->newSoundPlayer());
    } catch (const std::exception& error) {
        LOGGER.error("Failed to load the story: {0}", error.what());
        return nullptr;
    }
}

void CreateWatchViewController::onSkip()
{
    // A loaded story is told to finish, and its end listener closes the view. Before there is a
    // player, as during the entrance, the view is closed directly.
    if (_storyPlayer)
        _storyPlayer->executeCommand(make<FinishCommand>());
    else
        _view->exitAndUnloadView();
}

void CreateWatchViewController::onDestroy()
{
    // The player was created with a reference to this controller, so it goes before the base is
    // torn down.
    destroyAndReset(_storyPlayer);
    CreateModeController::onDestroy();
}

} // namespace lunko
