#pragma once

#include "library/dependencies/views/View.h"
#include "library/events/SingleEvent.h"
#include "library/media/SoundManager.h"

namespace lunko {

/// The stage on which a created story happens: a theme, its effects, and the figures. The one that entered last speaks
/// and the others listen. Whatever it is asked to show without a theme, or does not know, it ignores.
class ICreateThemes : public virtual IView {
public:
    /// Puts the stage, still empty, on top of the view and loads it. The sound manager must be set by then.
    virtual void loadView(IView& containerView) = 0;

    /// Keeps the figures; the effects start hidden. Does nothing for the current theme.
    virtual void startTheme(const std::string& themeName) = 0;
    virtual SingleEvent<>& themesLoadedEvent() = 0;
    virtual void setSoundManager(Ref<ISoundManager> soundManager) = 0;
    virtual void handleThemeEffect(int effectButtonIndex, bool isEffectPlaying) = 0;
    virtual void enterFigure(const std::string& figureAlias, const std::string& locationAlias) = 0;
    virtual void exitFigure(const std::string& figureAlias) = 0;

    /// The theme stays the current one.
    virtual void stopTheme() = 0;

    /// Leaves the stage empty, and without a theme.
    virtual void reset() = 0;

    /// Fits the whole picture into that rectangle of the container view.
    virtual void scaleThemesContainer(double x, double y, double width, double height) = 0;
    virtual void scaleThemesContainerToFullScreen() = 0;

    /// "" without a theme.
    virtual std::string currentThemeName() const = 0;
    virtual void setLastEnteredFigureToIdle() = 0;
    virtual void setLastEnteredFigureToSpeak() = 0;
    virtual std::string defaultThemeName() const = 0;

    /// What it can show, once it has loaded.
    virtual bool hasTheme(const std::string& themeName) const = 0;
    virtual bool hasFigure(const std::string& figureAlias) const = 0;
    virtual bool hasLocation(const std::string& locationAlias) const = 0;
};

} // namespace lunko
