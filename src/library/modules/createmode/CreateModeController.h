#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/modules/createmode/createdstory/ICreatedStoryRecorder.h"
#include "library/modules/createmode/themes/ICreateThemes.h"
#include "library/util/ClassToHandlerMapper.h"
#include "library/util/DestroyableList.h"

namespace lunko {

/// One screen of the mode, shown over the theme stage. It is started again at every entry into its state.
class ICreateModeController : public virtual IViewController, public virtual ICommandsExecuter {
public:
    /// The recorder is that of the latest recording: none before the first.
    virtual void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) = 0;

    /// Its view can be shown.
    virtual SingleEvent<>& controllerReadyEvent() = 0;

    /// It has finished. Carries its ending state.
    virtual SingleEvent<const std::string&>& controllerDeactivatedEvent() = 0;

    virtual void handleElementAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;
    virtual void handleElementDetached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;
    virtual void handleElementDetachedAttached(const Ref<ToyFigure>& figure, const Ref<ToyLocation>& location) = 0;

    /// Whether it wants to hear from the board.
    virtual bool handleAttachAndDetachEnabled() const = 0;
};

/// The story-sharing flow.
class ICreateFacebookController : public virtual ICreateModeController {};

/// As it stands, a screen ignores the board and carries commands out on the theme stage.
class CreateModeController : public ViewController, public virtual ICreateModeController {
public:
    explicit CreateModeController(Ref<IView> view) : ViewController(std::move(view)) {}

    /// Only keeps the two. A subclass calls it, then starts its screen.
    void startController(Ref<ICreatedStoryRecorder> storyRecorder, Ref<ICreateThemes> createThemes) override;
    void executeCommand(const Ref<ICommand>& command) override { _commandHandlers.invokeHandlerForInstance(command); }
    SingleEvent<>& controllerReadyEvent() override { return _controllerReadyEvent; }
    SingleEvent<const std::string&>& controllerDeactivatedEvent() override { return _controllerDeactivatedEvent; }

    void handleElementAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void handleElementDetached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    void handleElementDetachedAttached(const Ref<ToyFigure>&, const Ref<ToyLocation>&) override {}
    bool handleAttachAndDetachEnabled() const override { return false; }

protected:
    /// An override maps its own classes, and calls this.
    virtual void setUpCommands();

    virtual void handleStartCommand(const StartCommand&) {}
    virtual void handleEnterFigureCommand(const EnterFigureCommand& command);
    virtual void handleExitFigureCommand(const ExitFigureCommand& command);
    virtual void handleThemeCommand(const ThemeCommand& command);
    virtual void handleThemeEffectAnimation(const ThemeAnimationCommand& command);
    virtual void handleFinishCommand(const FinishCommand& command);

    const Ref<ICreatedStoryRecorder>& storyRecorder() const { return _storyRecorder; }
    const Ref<ICreateThemes>& themes() const { return _themes; }
    ClassToHandlerMapper<ICommand>& commandClassesToHandlersMapper() { return _commandHandlers; }

    /// Gives the resource back. They are destroyed with the controller, last added first.
    template <class T>
    Ref<T> addResourcesToDestroy(Ref<T> resource)
    {
        return _resources.add(std::move(resource));
    }

    void onCreate() override { setUpCommands(); }
    void onDestroy() override;

private:
    Ref<ICreatedStoryRecorder> _storyRecorder;
    Ref<ICreateThemes> _themes;
    ClassToHandlerMapper<ICommand> _commandHandlers;
    DestroyableList _resources;
    SingleEvent<> _controllerReadyEvent;
    SingleEvent<const std::string&> _controllerDeactivatedEvent;
};

} // namespace lunko
