/*
 * Owns the services of one run and hands them to the application through a single process-wide
 * pointer. Construction checks the ports that the services need, builds the services and only then
 * publishes the pointer. Other ports are checked when someone asks for them. Destruction goes the
 * other way: the application's objects go first, while `runtime()` still answers, then the
 * pointer, then the services themselves.
 */
#include "runtime/Runtime.h"

#include "runtime/armature/PackFile.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/Random.h"
#include "runtime/core/System.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"
#include "runtime/sound/Microphone.h"
#include "runtime/sound/Mixer.h"
#include "runtime/storage/Storage.h"

#include <map>
#include <typeindex>

namespace lunko {
namespace {

Runtime* current = nullptr;

template <class Port>
Port& required(Port* port, const char* name)
{
    // Turns a missing port into an error that names it, instead of a null dereference later.
    if (!port)
        throw Error(std::string("This host has no ") + name);
    return *port;
}

} // namespace

struct Runtime::Services {
    // Members are initialised in the order of their declaration, not of this list. `loop` must
    // stay ahead of `random`, and `stage` ahead of `renderer`, because the earlier one checks the
    // port that the later one dereferences.
    explicit Services(const Host& host)
        : loop(required(host.system, "system")), random(host.system->randomSeed()),
          stage(required(host.screen, "screen")), renderer(*host.screen, stage), packs(host.device.packageDirectory),
          package(host.device.packageDirectory), storage(host.device.storageDirectory),
          documents(host.device.documentsDirectory)
    {
        if (host.microphone)
            microphone.emplace(*host.microphone);
    }

    /// Lets go of every object of the application, while the services that their destructors reach still stand.
    void releaseObjects()
    {
        for (const Ref<Sprite>& layer : stage.layers())
            layer->removeChildren();
        mixer = Mixer();
        tweens = Tweens();
        loop.clear();
        Heap::collect();
        // The map is swapped out before its objects are destroyed, so a destructor that calls
        // `perRun` meets a valid, empty map and not one that is being cleared.
        std::exchange(perRun, {}).clear();
        Heap::endDeferring();
    }

    EventLoop loop;
    Random random;
    Stage stage;
    Renderer renderer;
    Tweens tweens;
    WorldClock worldClock;
    PackReader packs;
    Mixer mixer;
    std::optional<Microphone> microphone;
    Storage package;
    Storage storage;
    Storage documents;
    std::map<std::type_index, std::shared_ptr<void>> perRun;
    bool isActive = true;
};

Runtime::Runtime(Host host) : _host(std::move(host))
{
    if (current)
        throw Error("Only one runtime can exist at a time");
    _services = std::make_unique<Services>(_host);
    // Set only once the services stand: if their construction throws, no runtime counts as
    // existing and a host can try again.
    current = this;
    Heap::beginDeferring();
}

Runtime::~Runtime()
{
    // Destructors of application objects may call `runtime()`, so this has to come before
    // `current` is cleared.
    _services->releaseObjects();
    current = nullptr;
}

bool Runtime::exists()
{
    return current != nullptr;
}

Runtime& runtime()
{
    if (!current)
        throw Error("There is no runtime");
    return *current;
}

void Runtime::setActive(bool isActive)
{
    // The new state is stored before the event goes out, so handlers that ask `isActive()` see it.
    // Setting the same state again raises nothing.
    if (std::exchange(_services->isActive, isActive) != isActive)
        loop().dispatch(isActive ? activated : deactivated);
}

// clang-format off
bool Runtime::isActive() const { return _services->isActive; }
EventLoop& Runtime::loop() { return _services->loop; }
Milliseconds Runtime::now() const { return _host.system->now(); }
Random& Runtime::random() { return _services->random; }
ISystem& Runtime::system() const { return *_host.system; }
void Runtime::writeConsole(std::string_view line) const { _host.system->writeConsole(line); }

Stage& Runtime::stage() { return _services->stage; }
Renderer& Runtime::renderer() { return _services->renderer; }
Tweens& Runtime::tweens() { return _services->tweens; }
WorldClock& Runtime::worldClock() { return _services->worldClock; }
PackReader& Runtime::packs() { return _services->packs; }
ITextEngine& Runtime::text() const { return required(_host.text, "text engine"); }

Mixer& Runtime::mixer() { return _services->mixer; }
Microphone* Runtime::microphone() { return _services->microphone ? &*_services->microphone : nullptr; }
IMediaDecoder& Runtime::media() const { return required(_host.media, "media decoder"); }

const Storage& Runtime::package() const { return _services->package; }
Storage& Runtime::storage() { return _services->storage; }
Storage& Runtime::documents() { return _services->documents; }

IFileQueue& Runtime::files() const { return required(_host.files, "file queue"); }
IHttpClient& Runtime::http() const { return required(_host.http, "HTTP client"); }
ITcpConnector& Runtime::tcp() const { return required(_host.tcp, "TCP"); }
IWebViews& Runtime::web() const { return required(_host.web, "web engine"); }
IExtensions& Runtime::extensions() const { return required(_host.extensions, "extensions"); }

// A first request inserts an empty pointer, which `perRun` fills. References into a map survive
// later insertions, so the constructor of one such object may itself ask for another.
std::shared_ptr<void>& Runtime::perRunSlot(const std::type_info& type) { return _services->perRun[type]; }
// clang-format on

} // namespace lunko
