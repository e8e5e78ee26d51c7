/*
 * Declares what the game can ask of a level, and a standard level that answers from its
 * configuration. Paths are handed out step by step until hasNextConfiguration() turns false, while
 * figures and the solution are built on request. The source of the brush is merely stored here: it
 * starts as the path, the setters switch it, and callers read it back as a string. Derived levels
 * can change which path comes next and whether a tutorial manager is created.
 */
#pragma once

#include "edition/gamesmode/painterpaths/gameObjects/Figure.h"
#include "edition/gamesmode/painterpaths/gameObjects/LevelSolution.h"
#include "edition/gamesmode/painterpaths/gameObjects/Path.h"
#include "edition/gamesmode/painterpaths/levels/LevelTutorialFlowManager.h"
#include "library/modules/gamesmode/level/LevelsGenerator.h"

namespace lunko::painterpaths {

/// One play of a level. It gives its paths away, one for each step.
class IPainterPathsLevel : public ILevel {
public:
    // Turns false as soon as the last path has been handed out, not when it has been painted.
    virtual bool hasNextConfiguration() const = 0;
    /// Empty when no path is left.
    virtual Paths getLevelStepNextGuideLines(IAssets& assets) = 0;
    virtual Ref<LevelSolution> getLevelSolution(IAssets& assets, Ref<ISoundPlayer> soundPlayer) const = 0;
    /// New ones at each call.
    virtual Figures getFigures(IAssets& assets, const Ref<ISoundPlayer>& soundPlayer) const = 0;
    // One of the strings in BrushConfigurationType.
    virtual std::string brushConfigurationType() const = 0;
    virtual void setBrushConfigurationTypeToLocation() = 0;
    virtual void setBrushConfigurationTypeToFigure() = 0;
    virtual void setBrushConfigurationTypeToPath() = 0;
    /// None for a level without a tutorial.
    virtual Ref<ILevelTutorialFlowManager> createFlowManager(Ref<IPainterPathsView> view,
                                                             Ref<IPainterPathDetachAttachLogicHandler> rules,
                                                             Ref<ISoundPlayer> soundPlayer) const = 0;
};

struct LevelConfiguration {
    // Shrinks during play, as each path handed out is erased from it. Its order matters to a level
    // that overrides choosePath().
    std::vector<PathConfiguration> guideLineConfigurations;
    // Only read, which is why getFigures() can be called repeatedly.
    std::vector<FigureConfiguration> figureConfigurations;
    std::string solutionArmatureName;
    // Shared by the level's paths: each asks for an armature of this name and plays its own
    // pathAnimationName on it.
    std::string levelGuideArmatureName;
};

/// Its paths come in random order.
class PainterPathsLevel : public IPainterPathsLevel, private BrushConfigurationType {
public:
    // An upper limit, since a step ends early when the paths run out. At 1, a level with five
    // paths takes five steps.
    static constexpr std::size_t NUMBER_OF_PATHS_FOR_LEVEL_STEP = 1;

    explicit PainterPathsLevel(LevelConfiguration configuration) : _configuration(std::move(configuration)) {}

    bool hasNextConfiguration() const override { return !_configuration.guideLineConfigurations.empty(); }
    Paths getLevelStepNextGuideLines(IAssets& assets) override;
    Ref<LevelSolution> getLevelSolution(IAssets& assets, Ref<ISoundPlayer> soundPlayer) const override;
    Figures getFigures(IAssets& assets, const Ref<ISoundPlayer>& soundPlayer) const override;
    std::string brushConfigurationType() const override { return _brushConfigurationType; }
    void setBrushConfigurationTypeToLocation() override { _brushConfigurationType = BRUSH_CONFIGURATIONTYPE_LOCATION; }
    void setBrushConfigurationTypeToFigure() override { _brushConfigurationType = BRUSH_CONFIGURATIONTYPE_FIGURE; }
    void setBrushConfigurationTypeToPath() override { _brushConfigurationType = BRUSH_CONFIGURATIONTYPE_PATH; }
    Ref<ILevelTutorialFlowManager> createFlowManager(Ref<IPainterPathsView>, Ref<IPainterPathDetachAttachLogicHandler>,
                                                     Ref<ISoundPlayer>) const override
    {
        return nullptr;
    }

private:
    /// The index of the next among the paths that are left.
    virtual int choosePath(int remainingCount) const;

    LevelConfiguration _configuration;
    // Points at one of the static constants, so nothing has to be owned or freed; the getter makes
    // a string from it.
    const char* _brushConfigurationType = BRUSH_CONFIGURATIONTYPE_PATH;
};

} // namespace lunko::painterpaths
