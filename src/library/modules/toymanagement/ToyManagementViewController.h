#pragma once

#include "library/dependencies/controllers/ViewController.h"
#include "library/media/SoundMixer.h"
#include "library/modules/toymanagement/ToyManagementView.h"
#include "runtime/inject/Injector.h"

namespace lunko {

/// The last screen of every start: it asks for the board once, and waits for as long as that takes.
class IToyManagementViewController : public virtual IViewController {
public:
    /// With the board's serial number, once the connection has been celebrated.
    virtual SingleEvent<const std::string&>& toyConnectedEvent() = 0;
    virtual void start() = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;
    /// Whether the board has gone away since it last connected.
    virtual bool hasLostBoard() const = 0;
};

/// Holds the toy manager's two connection events from its construction, until someone else takes them.
class ToyManagementViewController final : public ViewController, public IToyManagementViewController {
public:
    ToyManagementViewController(const Ref<IToyManagementView>& view, Ref<IToyManager> toyManager,
                                const Ref<ISoundMixer>& soundMixer);

    SingleEvent<const std::string&>& toyConnectedEvent() override { return _toyConnectedEvent; }
    void start() override { _view->start(); }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    bool hasLostBoard() const override { return _hasLostBoard; }

private:
    void onDestroy() override;
    void onViewReady();
    void onToyConnected(const std::string& serialNumber);

    Ref<IToyManagementView> _view;
    Ref<IToyManager> _toyManager;
    Ref<ISoundManager> _soundManager;
    bool _hasLostBoard = false;
    SingleEvent<const std::string&> _toyConnectedEvent;
    SingleEvent<> _viewReadyEvent;
};

/// The screen's texts are in the language pack, so it cannot be made before a language has been chosen.
class IToyManagementViewControllerProvider : public virtual Object {
public:
    /// A new one on every call.
    virtual Ref<IToyManagementViewController> get() = 0;
};

class ToyManagementViewControllerProvider final : public IToyManagementViewControllerProvider {
public:
    explicit ToyManagementViewControllerProvider(Injector& injector)
        : _provider(injector.provider<IToyManagementViewController>())
    {}

    Ref<IToyManagementViewController> get() override { return _provider(); }

private:
    Provider<IToyManagementViewController> _provider;
};

} // namespace lunko
