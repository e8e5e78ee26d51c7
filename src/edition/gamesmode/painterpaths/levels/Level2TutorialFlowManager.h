#pragma once

#include "edition/gamesmode/painterpaths/levels/LevelTutorialFlowManager.h"

namespace lunko::painterpaths {

/// Shows that every figure can paint: it asks for any of them on the shop or the school.
class Level2TutorialFlowManager final : public LevelTutorialFlowManager {
public:
    using LevelTutorialFlowManager::LevelTutorialFlowManager;

    void startTutorialIntro() override { tutorialIntroCompleteEvent().invoke(); }
    void startFlow() override;
    void handleElementAttached(const std::string& figureAlias, const std::string& locationAlias) override;
    void handleElementDetached(const std::string& figureAlias, const std::string& locationAlias) override;
};

} // namespace lunko::painterpaths
