/*
 * Turns touches on a text field into calls of `onClick`, which the derived buttons define; the
 * field sits in a sprite that `addUI` hangs into a container.
 */
#include "library/debugging/DebugButtons.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/text/TextField.h"

namespace lunko {

DebugButton::DebugButton(std::string text)
{
    _ui->addChild(make<TextField>(200, 20, std::move(text)))->touched.add({this, [this](const TouchEvent& touch) {
                                                                               // Reacting to the end of a touch alone gives one
                                                                               // click per touch, not one per phase.
                                                                               if (touch.phase == TouchPhase::Ended)
                                                                                   onClick();
                                                                           }});
}

void DebugButton::addUI(Sprite& container, double x, double y)
{
    container.addChild(_ui)->setPosition(x, y);
}

void LogEmailSenderButton::onClick()
{
    LogManager::sendEmail("Logger Service Lunko: Log File");
}

} // namespace lunko
