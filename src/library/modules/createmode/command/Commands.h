#pragma once

#include "library/toy/ToyFigure.h"
#include "library/toy/ToyLocation.h"

namespace lunko {

/// Something that happens in a created story. Receivers choose their handler by its class, with a ClassToHandlerMapper.
class ICommand : public virtual Object {
public:
    /// For the log.
    virtual std::string toString() const;
};

class ICommandsExecuter : public virtual Object {
public:
    virtual void executeCommand(const Ref<ICommand>& command) = 0;
};

/// Starts a recording or a replay.
class StartCommand final : public ICommand {};
class PauseCommand final : public ICommand {};
class ResumeCommand final : public ICommand {};

/// The base of every command that a story can hold.
class TimedCommand : public ICommand {
public:
    /// Milliseconds since the story's previous command, or since its start.
    int deltaTime() const { return _deltaTime; }
    void setDeltaTime(int deltaTime) { _deltaTime = deltaTime; }

    std::string toString() const override;

private:
    int _deltaTime = 0;
};

class ThemeCommand final : public TimedCommand {
public:
    explicit ThemeCommand(std::string themeName) : _themeName(std::move(themeName)) {}

    const std::string& themeName() const { return _themeName; }
    std::string toString() const override;

private:
    std::string _themeName;
};

/// Switches one of the current theme's effects on or off.
class ThemeAnimationCommand final : public TimedCommand {
public:
    static constexpr int EFFECT_COUNT = 3;

    ThemeAnimationCommand(int effectButtonIndex, bool isAnimationPlaying)
        : _effectButtonIndex(effectButtonIndex), _isAnimationPlaying(isAnimationPlaying)
    {}

    /// From 1 to EFFECT_COUNT.
    int effectButtonIndex() const { return _effectButtonIndex; }
    bool isAnimationPlaying() const { return _isAnimationPlaying; }

private:
    int _effectButtonIndex;
    bool _isAnimationPlaying;
};

/// Ends a recording or a replay.
class FinishCommand final : public TimedCommand {};

class FigureCommand : public TimedCommand {
public:
    explicit FigureCommand(Ref<ToyFigure> figure) : _figure(std::move(figure)) {}

    const Ref<ToyFigure>& figure() const { return _figure; }
    std::string toString() const override;

private:
    Ref<ToyFigure> _figure;
};

class LocationFigureCommand : public FigureCommand {
public:
    LocationFigureCommand(Ref<ToyFigure> figure, Ref<ToyLocation> location)
        : FigureCommand(std::move(figure)), _location(std::move(location))
    {}

    const Ref<ToyLocation>& location() const { return _location; }
    std::string toString() const override;

private:
    Ref<ToyLocation> _location;
};

class EnterFigureCommand : public LocationFigureCommand {
public:
    using LocationFigureCommand::LocationFigureCommand;
};

class ExitFigureCommand : public LocationFigureCommand {
public:
    using LocationFigureCommand::LocationFigureCommand;
};

} // namespace lunko
