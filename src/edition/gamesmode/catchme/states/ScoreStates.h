#pragma once

#include "runtime/core/Object.h"

namespace lunko::catchme {

class CatchMeGameController;

/// How much a catch is worth within one peek, and what the next healthy catch is worth.
class IScoreState : public virtual Object {
public:
    /// Moves the controller on after a healthy catch.
    virtual void setNextState(CatchMeGameController& controller) = 0;
    virtual int scoreToAdd() const = 0;
};

/// Nothing caught yet in this peek.
class NoMatchScoreState final : public IScoreState {
public:
    void setNextState(CatchMeGameController& controller) override;
    int scoreToAdd() const override { return 0; }
};

/// One healthy catch.
class PartialScoreState final : public IScoreState {
public:
    void setNextState(CatchMeGameController& controller) override;
    int scoreToAdd() const override { return 1; }
};

/// Two or more healthy catches.
class FullMatchScoreState final : public IScoreState {
public:
    void setNextState(CatchMeGameController&) override {}
    int scoreToAdd() const override { return 2; }
};

/// A sick figure was caught: every further catch of the peek costs a point.
class SickMatchScoreState final : public IScoreState {
public:
    void setNextState(CatchMeGameController&) override {}
    int scoreToAdd() const override { return -1; }
};

} // namespace lunko::catchme
