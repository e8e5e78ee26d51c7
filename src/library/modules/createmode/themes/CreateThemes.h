/*
 * Declares the stage that themes and figures share. The caller sets the sound manager and then
 * loads the view; editions fill `themesList` in `populateThemesList`. The themes, the figures'
 * armatures and the container are all registered for destruction with the stage.
 */
#pragma once

#include "library/dependencies/layout/CoordinateSystem.h"
#include "library/modules/createmode/ICreateModeSupportedVisitingFigures.h"
#include "library/modules/createmode/animation/FigureAnimationController.h"
#include "library/modules/createmode/themes/ICreateThemes.h"
#include "library/modules/createmode/themes/ICreateThemesAssets.h"
#include "library/modules/createmode/themes/Theme.h"

#include <map>

namespace lunko {

/// An edition adds its themes. The stage itself is never on the display: only its theme container is.
class CreateThemes : public View, public ICreateThemes {
public:
    // The alias "fox" gives the armature name "fox_create".
    static constexpr const char* ARMATURE_TEMPLATE = "{0}_create";

    CreateThemes(Ref<ICreateThemesAssets> assets, Ref<IBoardSet> boardSet,
                 Ref<ICreateModeSupportedVisitingFigures> visitingFigures);

    void loadView(IView& containerView) override;
    void startTheme(const std::string& themeName) override;
    SingleEvent<>& themesLoadedEvent() override { return _themesLoadedEvent; }
    // Must be called before the assets are ready, when the themes make their sound players from
    // it.
    void setSoundManager(Ref<ISoundManager> soundManager) override { _soundManager = std::move(soundManager); }
    void handleThemeEffect(int effectButtonIndex, bool isEffectPlaying) override;
    void enterFigure(const std::string& figureAlias, const std::string& locationAlias) override;
    void exitFigure(const std::string& figureAlias) override;
    void stopTheme() override;
    void reset() override;
    void scaleThemesContainer(double x, double y, double width, double height) override;
    void scaleThemesContainerToFullScreen() override;
    std::string currentThemeName() const override { return _currentTheme ? _currentTheme->themeName() : ""; }
    void setLastEnteredFigureToIdle() override;
    void setLastEnteredFigureToSpeak() override;
    std::string defaultThemeName() const override { return ""; }
    bool hasTheme(const std::string& themeName) const override { return getTheme(themeName) != nullptr; }
    bool hasFigure(const std::string& figureAlias) const override { return _figures.contains(figureAlias); }
    // Known means that the board set has a point for the establishing shot, found by the same
    // lookup that `enterFigure` uses.
    bool hasLocation(const std::string& locationAlias) const override;

    /// None for a name that no theme has.
    Ref<ITheme> getTheme(const std::string& themeName) const;
    ICreateThemesAssets& assets() const { return *_assets; }

protected:
    /// Runs once the assets are ready.
    virtual void populateThemesList() {}
    // Themes have to be added within `populateThemesList`: one added later would get no sound
    // players.
    std::vector<Ref<ITheme>>& themesList() { return _themesList; }

private:
    void onAssetsReady();
    void addFigures(const std::vector<std::string>& aliases);

    Ref<ICreateThemesAssets> _assets;
    // Handed to a theme when it starts, and holds the figures that enter, so that scaling it moves
    // them together.
    Ref<Sprite> _themeContainer;
    Ref<IBoardSet> _boardSet;
    Ref<ICreateModeSupportedVisitingFigures> _visitingFigures;
    Ref<ISoundManager> _soundManager;
    std::vector<Ref<ITheme>> _themesList;
    // Null before the first theme starts and after `reset`, but not after `stopTheme`.
    Ref<ITheme> _currentTheme;
    // `_speakingFigure` points into it, which holds good because a map doesn't move its elements
    // when others are added.
    std::map<std::string, FigureAnimationController> _figures;
    FigureAnimationController* _speakingFigure = nullptr; ///< The one that entered last, even if it has left.
    SingleEvent<> _themesLoadedEvent;
};

} // namespace lunko
