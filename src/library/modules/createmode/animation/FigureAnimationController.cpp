/*
 * Keeps the wanted activity apart from the player that carries it out. A call to speak() or idle()
 * before the first enter() is thus remembered, and takes effect once the figure is dressed.
 */
#include "library/modules/createmode/animation/FigureAnimationController.h"

namespace lunko {

void FigureAnimationController::enter(const std::string& themeName)
{
    // The old player unsubscribes from its armature here, before emplace() replaces it.
    if (_continuousFigureAnimationPlayer)
        _continuousFigureAnimationPlayer->stop();
    _figureArmature->play(themeName);
    _continuousFigureAnimationPlayer.emplace(_figureArmature->child(themeName));
    act(_activity);
}

void FigureAnimationController::exit()
{
    display()->removeFromParent();
    _activity = Activity::None;
}

void FigureAnimationController::act(Activity activity)
{
    _activity = activity;
    if (!_continuousFigureAnimationPlayer)
        return;
    if (activity == Activity::Speak)
        _continuousFigureAnimationPlayer->speak();
    else if (activity == Activity::Idle)
        _continuousFigureAnimationPlayer->idle();
}

} // namespace lunko
