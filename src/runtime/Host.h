#pragma once

#include "runtime/Deployment.h"

#include <optional>
#include <string>

namespace lunko {

class IExtensions;
class IFileQueue;
class IHttpClient;
class IMediaDecoder;
class IMicrophoneDevice;
class IScreen;
class ISystem;
class ITcpConnector;
class ITextEngine;
class IWebViews;

/// What a device says about itself.
struct Device {
    std::string operatingSystem; ///< "Linux desktop", "Android 13", "iPhone OS 16".
    std::string manufacturer;    ///< Holds "Android" or "iOS" on those systems.
    std::string appVersion;      ///< The version that the application's package declares.
    bool hasVideoPlane = false;  ///< Whether it shows video beneath the display list, as phones do.

    std::string packageDirectory;   ///< The art and texts that ship with the application.
    std::string storageDirectory;   ///< Private to the application.
    std::string documentsDirectory; ///< The user's.

    Deployment deployment;
    std::optional<std::string> mailApiKey; ///< A secret, so never compiled in.
};

/// All that a host gives the runtime. The ports outlive it.
struct Host {
    Device device;
    ISystem* system = nullptr;
    IScreen* screen = nullptr;
    ITextEngine* text = nullptr;
    IMediaDecoder* media = nullptr;
    IMicrophoneDevice* microphone = nullptr; ///< None on a device without one.
    IFileQueue* files = nullptr;
    IHttpClient* http = nullptr;
    ITcpConnector* tcp = nullptr;
    IWebViews* web = nullptr;
    IExtensions* extensions = nullptr;
};

} // namespace lunko
