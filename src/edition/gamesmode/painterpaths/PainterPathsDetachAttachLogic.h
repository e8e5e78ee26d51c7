#pragma once

#include "edition/gamesmode/painterpaths/IPainterPathDetachAttachLogicHandler.h"
#include "edition/gamesmode/painterpaths/PainterPathsGameState.h"

namespace lunko::painterpaths {

/// The rules. A figure lifted from one end of the guide line and placed on the other paints it. No move is wrong: any
/// other only shows or hides a figure, and may cancel a line that waits.
class PainterPathsDetachAttachLogic final : public IPainterPathDetachAttachLogicHandler {
public:
    /// `nextStep` is called when a drawing has ended and its guide line is gone.
    PainterPathsDetachAttachLogic(Ref<PainterPathsGameState> gameState, Handler<> nextStep, Ref<ITicker> ticker,
                                  Ref<IPainterPathsView> view);

    void handleElementAttached(const std::string& figureAlias, const std::string& locationAlias) override;
    void handleElementDetached(const std::string& figureAlias, const std::string& locationAlias) override;

private:
    void placePendingFigure(IFigure& figure, IPath& line);
    void cancelLineWaitingAt(const std::string& locationAlias);
    void drawAndSlide(IFigure& figure, IPath& line);
    std::string brushAnimationName(const IFigure& figure, const IPath& line) const;
    void onDrawingEnded();

    Ref<PainterPathsGameState> _gameState;
    Handler<> _nextStep;
    Ref<ITicker> _ticker;
    Ref<IPainterPathsView> _view;
};

} // namespace lunko::painterpaths
