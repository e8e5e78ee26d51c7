#pragma once

#include "edition/gamesmode/painterpaths/gameObjects/Figure.h"
#include "edition/gamesmode/painterpaths/gameObjects/Path.h"

namespace lunko::painterpaths {

/// What the rules work on: the step's figures and guide lines. It owns them. A lookup that finds nothing gives none.
class PainterPathsGameState final : public virtual Object {
public:
    const Figures& levelFigures() const { return _levelFigures; }
    void initLevelFigures(Figures figures);
    void initLevelStepGuideLines(Paths guideLines);

    Ref<IFigure> getFigure(std::string_view figureAlias) const;
    Ref<IPath> getGuideLineForPendingFigure(std::string_view figureAlias) const;
    /// The last of the step's lines that has an end there.
    Ref<IPath> guideLineConfigurationExistForLocation(std::string_view locationAlias) const;
    Paths getGuideLinesPendingRemove() const;
    /// From the step. The line lives on, with its paint, until `clear`.
    void removeGuideLine(const Ref<IPath>& guideLine) { std::erase(_levelStepGuideLines, guideLine); }

    void clearFigures();
    void clear();

    const std::string& brushConfigurationType() const { return _brushConfigurationType; }
    void setBrushConfigurationType(std::string type) { _brushConfigurationType = std::move(type); }

private:
    void onDestroy() override { clear(); }

    Paths _levelStepGuideLines;
    Figures _levelFigures;
    DestroyableList _figureResources;
    DestroyableList _guideLineResources;
    std::string _brushConfigurationType;
};

} // namespace lunko::painterpaths
