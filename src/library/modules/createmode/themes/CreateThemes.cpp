/*
 * Runs the stage behind a recording: one theme at a time, with figures entering and leaving in
 * front of it. `loadView` starts the load; when the assets are ready, figures come first, then the
 * edition's themes with their sound players, and then the loaded event. From then on
 * `_currentTheme` decides what is done: effects and entering figures are ignored while it is null.
 */
#include "library/modules/createmode/themes/CreateThemes.h"

#include "library/modules/assets/DestroyableResources.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko {

CreateThemes::CreateThemes(Ref<ICreateThemesAssets> assets, Ref<IBoardSet> boardSet,
                           Ref<ICreateModeSupportedVisitingFigures> visitingFigures)
    : _assets(addResourceToDestroy(std::move(assets))),
      _themeContainer(addResourceToDestroy(make<DestroyableSprite>())), _boardSet(std::move(boardSet)),
      _visitingFigures(std::move(visitingFigures))
{}

void CreateThemes::loadView(IView& containerView)
{
    containerView.addChild(_themeContainer);
    _assets->assetsReadyEvent().set({this, &CreateThemes::onAssetsReady});
    _assets->beginLoad();
}

void CreateThemes::onAssetsReady()
{
    addFigures(_boardSet->figuresAliases());
    addFigures(_visitingFigures->visitingFiguresAliases());
    // The edition fills the list here, so it must come before the loop that registers the themes
    // and gives them sound players. `_soundManager` must be set by now too.
    populateThemesList();
    for (const Ref<ITheme>& theme : _themesList)
        addResourceToDestroy(theme)->createSoundPlayers(*_soundManager);
    _themesLoadedEvent.invoke();
}

void CreateThemes::addFigures(const std::vector<std::string>& aliases)
{
    for (const std::string& alias : aliases) {
        const auto armature = addResourceToDestroy(_assets->getPooledArmature(substitute(ARMATURE_TEMPLATE, alias)));
        // An alias that is already there keeps its first controller.
        _figures.try_emplace(alias, armature, alias);
    }
}

Ref<ITheme> CreateThemes::getTheme(const std::string& themeName) const
{
    const auto found = std::ranges::find(_themesList, themeName, &ITheme::themeName);
    return found == _themesList.end() ? nullptr : *found;
}

bool CreateThemes::hasLocation(const std::string& locationAlias) const
{
    return _boardSet->getEstablishingShootLocationPoint(locationAlias).has_value();
}

void CreateThemes::startTheme(const std::string& themeName)
{
    const Ref<ITheme> theme = getTheme(themeName);
    // An unknown name leaves the stage alone, and the current theme isn't begun again.
    if (!theme || theme == _currentTheme)
        return;

    stopTheme();
    _currentTheme = theme;
    theme->startTheme(*_themeContainer);
    for (auto& [alias, figure] : _figures)
        figure.enter(themeName);
}

void CreateThemes::stopTheme()
{
    // `_currentTheme` stays set, so its name can still be asked for; `reset` is what forgets it.
    if (_currentTheme)
        _currentTheme->stopTheme();
}

void CreateThemes::reset()
{
    stopTheme();
    _currentTheme.reset();
    _themeContainer->removeChildren();
}

void CreateThemes::handleThemeEffect(int effectButtonIndex, bool isEffectPlaying)
{
    if (!_currentTheme)
        return;
    if (isEffectPlaying)
        _currentTheme->playEnterEffect(effectButtonIndex);
    else
        _currentTheme->playExitEffect(effectButtonIndex);
}

void CreateThemes::enterFigure(const std::string& figureAlias, const std::string& locationAlias)
{
    const std::optional<Point> point = _boardSet->getEstablishingShootLocationPoint(locationAlias);
    // An unknown figure or location, or no theme, makes the whole call do nothing, before the last
    // figure is touched.
    if (!_currentTheme || !hasFigure(figureAlias) || !point)
        return;

    // Has to come before the pointer moves on, or the figure that spoke last would not be told to
    // idle.
    setLastEnteredFigureToIdle();
    _speakingFigure = &_figures.at(figureAlias);
    _speakingFigure->display()->setPosition(*point);
    // Just above the background, and so behind the figures that were there before it.
    _themeContainer->addChildAt(_speakingFigure->display(), std::min(1, _themeContainer->numChildren()));
    _speakingFigure->enter(_currentTheme->themeName());
    _speakingFigure->speak();
}

void CreateThemes::exitFigure(const std::string& figureAlias)
{
    if (hasFigure(figureAlias))
        _figures.at(figureAlias).exit();
}

void CreateThemes::setLastEnteredFigureToIdle()
{
    if (_speakingFigure)
        _speakingFigure->idle();
}

void CreateThemes::setLastEnteredFigureToSpeak()
{
    if (_speakingFigure)
        _speakingFigure->speak();
}

void CreateThemes::scaleThemesContainer(double x, double y, double width, double height)
{
    // A box half as wide as `MaxWidth` gives a horizontal scale of 0.5; each axis has its own
    // scale, so the box's proportions may differ from the full screen's.
    _themeContainer->setScale(width / CoordinateSystem::MaxWidth, height / CoordinateSystem::MaxHeight);
    _themeContainer->setPosition(x, y);
}

void CreateThemes::scaleThemesContainerToFullScreen()
{
    scaleThemesContainer(0, 0, CoordinateSystem::MaxWidth, CoordinateSystem::MaxHeight);
}

} // namespace lunko
