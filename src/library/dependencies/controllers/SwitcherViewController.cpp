/*
 * Holds up to two modes: `_current`, and in `_replaced` the one that it took over from, until that
 * one is removed. `switchToViewController` picks the path by whether the outgoing mode supports
 * exit. Both paths fill the two slots before they call `exit`, so whatever fires within that call
 * finds them settled. Modes leave through `remove`, which takes down the view, clears the handlers
 * and destroys the controller.
 */
#include "library/dependencies/controllers/SwitcherViewController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<SwitcherViewController>();

} // namespace

SwitcherViewController::SwitcherViewController(Ref<IView> view, Ref<IModeViewController> rootViewController,
                                               const Ref<IViewController>& switchingViewController)
    : ViewController(std::move(view))
{
    setCurrentViewController(std::move(rootViewController));
    // Added after the root mode, and so above it. Later switches keep it there: with the mode at 0
    // and this view at 1, an overlapping mode goes in at 1 and lifts this view to 2.
    if (switchingViewController)
        ViewController::presentView(switchingViewController->view());
}

void SwitcherViewController::setCurrentViewController(Ref<IModeViewController> controller, int viewIndex)
{
    Ensure::isTrue(!_current, "Switcher View Controller: Failed to set current view controller when other view "
                              "controller is already current");
    Ensure::isNotNull(controller);
    presentView(controller->view(), viewIndex);
    _current = std::move(controller);
}

void SwitcherViewController::switchToViewController(Ref<IModeViewController> controller)
{
    Ensure::isNotNull(_current);
    Ensure::isNotNull(controller);

    // The waiting mode is removed while the arguments are evaluated, so `setCurrentViewController`
    // finds nothing current and does not throw. `onReplacedExited` will then start the newcomer.
    if (_replaced && TransitionTypes::isSupportExit(*_replaced)) {
        // The exit under way goes on, and the newcomer takes the place of the mode that was waiting for it.
        setCurrentViewController(std::move(controller), removeCurrentViewController());
        return;
    }
    // A mode that is still being overlapped goes at once, which frees the slot for the one now
    // leaving.
    remove(_replaced);
    TransitionTypes::isSupportExit(*_current) ? switchExitFirst(controller) : switchOverlapping(controller);
}

void SwitcherViewController::switchExitFirst(const Ref<IModeViewController>& next)
{
    LOGGER.debug("Switcher View Controller (overlap transition, exit supported): switching from {0} to {1}", _current,
                 next);
    // Taking the old view's index pushes that view up by one, so it stays visible above the next
    // while it exits.
    presentView(next->view(), getViewIndex(_current->view()));
    _replaced = std::exchange(_current, next);
    // Set before `exit`, because a mode may finish within that call.
    _replaced->exitFinishedEvent().setOneTime({this, &SwitcherViewController::onReplacedExited});
    _replaced->exit();
}

void SwitcherViewController::onReplacedExited()
{
    // Starts whichever mode is current by now, which need not be the one that set off this exit.
    remove(_replaced);
    if (_current)
        _current->start();
}

void SwitcherViewController::switchOverlapping(const Ref<IModeViewController>& next)
{
    LOGGER.debug("Switcher View Controller (overlap transition, exit not supported): switching from {0} to {1}",
                 _current, next);
    presentView(next->view(), getViewIndex(_current->view()) + 1);
    _replaced = std::exchange(_current, next);
    // After switches from A to B and on to C, B sits in `_replaced`. Without the comparison, B's
    // late entrance would remove B before C has entered.
    next->enterFinishedEvent().setOneTime({this, [this, entering = next.get()] {
                                               if (_current.get() == entering)
                                                   remove(_replaced);
                                           }});
    _replaced->exit();
    // False if `exit` led to another switch, in which case `next` has lost its turn and must not
    // start.
    if (_current == next)
        next->start();
}

int SwitcherViewController::removeCurrentViewController()
{
    return remove(_current);
}

int SwitcherViewController::remove(Ref<IModeViewController>& slot)
{
    // The slot is emptied first, so a call that comes back here during the removal finds nothing
    // to destroy a second time.
    const Ref<IModeViewController> controller = std::exchange(slot, nullptr);
    if (!controller)
        return -1;
    const int index = unpresentView(controller->view());
    // Cleared before `destroy`, so that events fired during it do not reach the switcher.
    controller->enterFinishedEvent().remove();
    controller->exitFinishedEvent().remove();
    controller->destroy();
    return index;
}

void SwitcherViewController::pause()
{
    if (_current)
        _current->pause();
    ViewController::pause();
}

void SwitcherViewController::resume()
{
    ViewController::resume();
    if (_current)
        _current->resume();
}

void SwitcherViewController::onDestroy()
{
    // The modes go while the switcher's own view still exists, since `remove` takes their views
    // off it. The base class may then dismiss a modal controller, which calls `resume` with
    // `_current` already null.
    remove(_replaced);
    removeCurrentViewController();
    ViewController::onDestroy();
}

} // namespace lunko
