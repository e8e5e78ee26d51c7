#pragma once

#include "edition/gamesmode/painterpaths/levels/LevelTutorialFlowManager.h"

namespace lunko::painterpaths {

/// Walks the child and the painter through the first path, move by move, and then watches the second being painted.
class Level1TutorialFlowManager final : public LevelTutorialFlowManager {
public:
    using LevelTutorialFlowManager::LevelTutorialFlowManager;

    void startTutorialIntro() override;
    void startFlow() override;
    void handleElementAttached(const std::string& figureAlias, const std::string& locationAlias) override;
    void handleElementDetached(const std::string& figureAlias, const std::string& locationAlias) override;

private:
    static constexpr std::string_view STEP1 = "attach painter at park";
    static constexpr std::string_view STEP2 = "detach painter at park";
    static constexpr std::string_view STEP3 = "attach painter at town";
    static constexpr std::string_view STEP4 = "detach someone from town or park";
    static constexpr std::string_view STEP5 = "finish the level 1";

    void onBlackShadeEntered();
    void onPainterAtPark();
    void onPainterAtTownsquare();
    void onPlacedOnSecondPath(const std::string& figureAlias, const std::string& locationAlias);
    bool isOnSecondPath(const std::string& locationAlias) const;

    std::string_view _currentStep;    ///< Empty until the shade has entered.
    std::string _detachedFigureAlias; ///< The lift that began STEP5.
    std::string _detachedFigureLocation;
};

} // namespace lunko::painterpaths
