#pragma once

#include "edition/gamesmode/catchme/FigureForLocation.h"

namespace lunko::catchme {

class ICatchMeGameView;

/// What a level's guide hears of the level's course.
class ITutorialController : public virtual Object {
public:
    /// At the level's start.
    virtual void addToView(ICatchMeGameView& view) = 0;
    /// The level screen has gone and play begins, with the level's seconds.
    virtual void startLevel(double levelTime) = 0;
    virtual void updateTimeLeft(double secondsLeft) = 0;
    /// For each figure of each peek.
    virtual void showFigure(const FigureForLocation& pair) = 0;
    virtual void levelEnded() = 0;
};

/// The guide of every level but the first: nothing.
class NoopTutorialController final : public ITutorialController {
public:
    void addToView(ICatchMeGameView&) override {}
    void startLevel(double) override {}
    void updateTimeLeft(double) override {}
    void showFigure(const FigureForLocation&) override {}
    void levelEnded() override {}
};

} // namespace lunko::catchme
