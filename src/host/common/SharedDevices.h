#pragma once

#include "host/common/DeviceOptions.h"
#include "host/common/IoPoller.h"
#include "host/common/extensions/StandInExtensions.h"
#include "host/common/net/Pace.h"
#include "runtime/Host.h"

#include <memory>

namespace lunko::host {

class CurlHttpClient;
class FileQueue;
class LazyMediaDecoder;
class SocketConnector;

/// The ports that are the same under every host. Make it before the Runtime, and let it go after it.
class SharedDevices {
public:
    SharedDevices(const DeviceOptions& options, Pace pace);
    ~SharedDevices();

    /// With the device, media, file queue, HTTP, TCP and extensions filled in.
    Host host();

    /// In real time: call `poller().poll()` whenever `poller().descriptor()` is readable.
    IoPoller& poller() { return _poller; }
    StandInExtensions& extensions() { return _extensions; }

    /// In virtual time: call it before each frame, outside any event. It waits for the requests that are under way and
    /// delivers their answers in the order asked for, passing over any that has been silent for a real second, and
    /// serves the other sockets. With nothing under way it costs next to nothing.
    void settleNetwork();

    /// Starts loading the decoders on another thread, so that the first sound need not wait for them. Call it once the
    /// first picture is up.
    void preloadMedia();

private:
    Device _device;
    IoPoller _poller;
    StandInExtensions _extensions;
    std::unique_ptr<FileQueue> _files;
    std::unique_ptr<CurlHttpClient> _http;
    std::unique_ptr<SocketConnector> _tcp;
    std::unique_ptr<LazyMediaDecoder> _media;
};

} // namespace lunko::host
