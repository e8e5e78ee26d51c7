#pragma once

#include "library/events/SingleEvent.h"
#include "runtime/display/Sprite.h"

#include <string>

namespace lunko {

/// A plain text to click on while debugging. No screen places one; `addUI` does, in a container of the overlay.
class IDebugButton : public virtual Object {
public:
    virtual void addUI(Sprite& container, double x, double y) = 0;
};

class DebugButton : public virtual IDebugButton {
public:
    void addUI(Sprite& container, double x, double y) override;

protected:
    explicit DebugButton(std::string text);

    virtual void onClick() = 0;

private:
    Ref<Sprite> _ui = make<Sprite>();
};

/// Mails the log file at every click.
class ILogEmailSender : public virtual IDebugButton {};

class LogEmailSenderButton final : public DebugButton, public ILogEmailSender {
public:
    LogEmailSenderButton() : DebugButton("SEND LOG EMAIL") {}

private:
    void onClick() override;
};

/// Raises an event on which a game may cut its level short.
class ICheater : public virtual IDebugButton {
public:
    virtual SingleEvent<>& clickEvent() = 0;
};

class Cheater final : public DebugButton, public ICheater {
public:
    Cheater() : DebugButton("CHEAT") {}

    SingleEvent<>& clickEvent() override { return _clickEvent; }

private:
    void onClick() override { _clickEvent.invoke(); }

    SingleEvent<> _clickEvent;
};

} // namespace lunko
