#pragma once

#include "runtime/Host.h"
#include "runtime/core/Signal.h"
#include "runtime/core/Units.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace lunko {

class EventLoop;
class Microphone;
class Mixer;
class PackReader;
class Random;
class Renderer;
class Stage;
class Storage;
class Tweens;
class WorldClock;

/// What a device offers the application, for one run. A host makes it, one at a time, and `runtime()` reaches it.
/// Time, randomness and the date come from here and from nowhere else.
class Runtime {
public:
    explicit Runtime(Host host);
    ~Runtime();

    static bool exists();

    EventLoop& loop();
    Milliseconds now() const;
    Random& random();
    const Device& device() const { return _host.device; }
    ISystem& system() const;
    void writeConsole(std::string_view line) const;

    Stage& stage();
    Renderer& renderer();
    Tweens& tweens();
    WorldClock& worldClock();
    PackReader& packs();
    ITextEngine& text() const;

    Mixer& mixer();
    /// None on a device without one.
    Microphone* microphone();
    IMediaDecoder& media() const;

    const Storage& package() const;
    Storage& storage();
    Storage& documents();
    IFileQueue& files() const;

    IHttpClient& http() const;
    ITcpConnector& tcp() const;
    IWebViews& web() const;
    IExtensions& extensions() const;

    /// The application has gone to the background, or come back.
    Signal<> deactivated;
    Signal<> activated;

    /// For hosts: raises `activated` or `deactivated` as an event, when the state changes.
    void setActive(bool isActive);
    bool isActive() const;

    /// The one T of this run, made at first use. What would be a static variable lives here, so that a process can
    /// run the application many times over.
    template <class T>
    T& perRun()
    {
        std::shared_ptr<void>& slot = perRunSlot(typeid(T));
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    struct Services;

    std::shared_ptr<void>& perRunSlot(const std::type_info& type);

    Host _host;
    std::unique_ptr<Services> _services;
};

/// Throws when no host has made one.
Runtime& runtime();

} // namespace lunko
