/*
 * Gives the game one container for each kind of thing it draws, so that what is added late, such
 * as a brush stamp, still lies under the figures. Callers work through the interface and name a
 * layer by the method they call; the view passes the child to the matching container. The
 * containers are made with the view, but come onto the display only in onAssetsReady. The view
 * does not own what is put in them: figures, stamps and solution are destroyed by the objects that
 * made them.
 */
#pragma once

#include "edition/gamesmode/painterpaths/PainterPathsAssets.h"
#include "library/modules/gamesmode/GameView.h"

namespace lunko::painterpaths {

/// The game's layers over its map. Bottom up: guides, brush stamps, figures and paths, solution, title, tutorial.
class IPainterPathsView : public virtual IGameView {
public:
    /// Takes the stamps off the display, without destroying them.
    virtual void clearDrawingContainer() = 0;
    virtual void addChildToGuideContainer(Ref<DisplayObject> child) = 0;
    virtual void removeChildFromGuideContainer(const Ref<DisplayObject>& child) = 0;
    // Takes the brush stamps. The layer is below that of the figures, so a figure passes over its
    // own paint.
    virtual void addChildToDrawingContainer(Ref<DisplayObject> child) = 0;
    // There is no matching removal: the controller destroys the solution when its animation has
    // finished.
    virtual void addChildToSolutionContainer(Ref<DisplayObject> child) = 0;
    // Also takes a figure's display back after a path has carried it on a bone.
    virtual void addChildToFigurePathContainer(Ref<DisplayObject> child) = 0;
    virtual void addChildToLevelTransitionContainer(Ref<DisplayObject> child) = 0;
    virtual void removeChildFromLevelTransitionContainer(const Ref<DisplayObject>& child) = 0;
    // The game's own assets, such as the background and the solution sounds. Figures and stamps
    // are taken from currentLevelAssets() instead.
    virtual const Ref<IPainterPathsAssets>& assets() const = 0;
    virtual void addChildToTutorialContainer(Ref<DisplayObject> child) = 0;
    virtual void removeChildFromTutorialContainer(const Ref<DisplayObject>& child) = 0;
};

class PainterPathsView final : public GameView, public IPainterPathsView {
public:
    PainterPathsView(Ref<IPainterPathsAssets> assets, Ref<IGameOpeningVideoPlayer> gameOpeningVideoPlayer);

    void clearDrawingContainer() override { _drawingContainer->removeChildren(); }
    void addChildToGuideContainer(Ref<DisplayObject> child) override { _guideContainer->addChild(child); }
    void removeChildFromGuideContainer(const Ref<DisplayObject>& child) override
    {
        _guideContainer->removeChild(child);
    }
    void addChildToDrawingContainer(Ref<DisplayObject> child) override { _drawingContainer->addChild(child); }
    void addChildToSolutionContainer(Ref<DisplayObject> child) override { _solutionContainer->addChild(child); }
    void addChildToFigurePathContainer(Ref<DisplayObject> child) override { _figurePathContainer->addChild(child); }
    void removeChildFromFigurePathContainer(const Ref<DisplayObject>& child)
    {
        _figurePathContainer->removeChild(child);
    }
    void addChildToLevelTransitionContainer(Ref<DisplayObject> child) override
    {
        _levelTransitionContainer->addChild(child);
    }
    void removeChildFromLevelTransitionContainer(const Ref<DisplayObject>& child) override
    {
        _levelTransitionContainer->removeChild(child);
    }
    const Ref<IPainterPathsAssets>& assets() const override { return _assets; }
    void addChildToTutorialContainer(Ref<DisplayObject> child) override { _tutorialContainer->addChild(child); }
    void removeChildFromTutorialContainer(const Ref<DisplayObject>& child) override
    {
        _tutorialContainer->removeChild(child);
    }

private:
    void onAssetsReady() override;

    // The same object that the base gets, kept here under its own type for backgroundImage().
    Ref<IPainterPathsAssets> _assets;
    // The containers exist from construction on, so a child can be added before onAssetsReady has
    // put the layers on the display.
    Ref<Sprite> _guideContainer = make<Sprite>();
    Ref<Sprite> _drawingContainer = make<Sprite>();
    Ref<Sprite> _figurePathContainer = make<Sprite>();
    Ref<Sprite> _solutionContainer = make<Sprite>();
    Ref<Sprite> _levelTransitionContainer = make<Sprite>();
    Ref<Sprite> _tutorialContainer = make<Sprite>();
};

} // namespace lunko::painterpaths
