#pragma once

#include "library/modules/createmode/command/Commands.h"

namespace lunko {

// Each of the tutorial's three placements opens a segment of its recording. The story holds them as plain entries.

class PlaceTutorialMainFigureCommand final : public EnterFigureCommand {
public:
    using EnterFigureCommand::EnterFigureCommand;
};

class PlaceTutorialSecondFigureCommand final : public EnterFigureCommand {
public:
    using EnterFigureCommand::EnterFigureCommand;
};

class MoveTutorialMainFigureOnSpotCommand final : public EnterFigureCommand {
public:
    using EnterFigureCommand::EnterFigureCommand;
};

/// The main figure was lifted between the second segment and the third.
class TutorialExitFigureCommand final : public ExitFigureCommand {
public:
    using ExitFigureCommand::ExitFigureCommand;
};

// The recorder's notices that the first, second or third segment is over.

class TutorialStopMainFigureRecordCommand final : public ICommand {};
class TutorialStopSecondFigureRecordCommand final : public ICommand {};
class TutorialStopMoveFigureOnSpotRecordCommand final : public ICommand {};

} // namespace lunko
