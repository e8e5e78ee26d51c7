/*
 * Adds and removes child views on one owned view, and directs pausing to either that view or the
 * modal controller. `_modalViewController` decides which, so the moment at which it is set or
 * cleared matters in presenting and dismissing.
 */
#include "library/dependencies/controllers/ViewController.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "library/util/TypeHelper.h"

namespace lunko {
namespace {

const auto LOGGER = LogManager::getLogger<ViewController>();

} // namespace

std::string IViewController::toString() const
{
    return TypeHelper::getTypeName(*this);
}

void ViewController::presentModalViewController(Ref<IViewController> controller)
{
    Ensure::isTrue(!_modalViewController, "View Controller: Failed to present modal view controller when other view "
                                          "controller is already presented");
    Ensure::isNotNull(controller);
    LOGGER.debug("View Controller: presenting modal view controller {0}", controller);
    // Must come before the field is set: afterwards `pause` would reach the modal controller and
    // leave the own view running.
    pause();
    _modalViewController = controller;
    presentView(controller->view());
}

void ViewController::dismissModalViewController(bool destroyModalViewController)
{
    // Cleared first, so that the closing `resume` reaches the own view.
    const Ref<IViewController> modal = std::exchange(_modalViewController, nullptr);
    if (!modal)
        return;
    LOGGER.debug("View Controller: dismissing modal view controller {0}", modal);
    unpresentView(modal->view());
    if (destroyModalViewController)
        modal->destroy();
    resume();
}

void ViewController::presentView(const Ref<IView>& view, int index)
{
    // `ON_TOP` becomes the number of children, which appends the view.
    _ownView->addChildAt(view, index == ON_TOP ? _ownView->numChildren() : index);
}

int ViewController::unpresentView(const Ref<IView>& view)
{
    // Read before the removal, after which the index would be -1.
    const int index = getViewIndex(view);
    _ownView->stopAndRemoveChild(view, false);
    return index;
}

void ViewController::pause()
{
    LOGGER.debug("View Controller: pausing {0}", toString());
    _modalViewController ? _modalViewController->pause() : _ownView->pause();
}

void ViewController::resume()
{
    LOGGER.debug("View Controller: resuming {0}", toString());
    _modalViewController ? _modalViewController->resume() : _ownView->resume();
}

void ViewController::onDestroy()
{
    LOGGER.debug("View Controller: destroying {0}", toString());
    // The modal view comes off before the own view is destroyed, because its controller is left
    // intact for its owner.
    dismissModalViewController();
    _ownView->destroy();
}

} // namespace lunko
