#pragma once

#include "runtime/Host.h"
#include "tools/common/CommandLine.h"

#include <optional>
#include <string>
#include <vector>

namespace lunko::host {

enum class DeviceKind { Desktop, Android, Ios };

/// The device that a host stands for. Programs read it from their command line; tests fill it in.
struct DeviceOptions {
    struct ScreenSize {
        int width = 0;
        int height = 0;
    };

    DeviceKind kind = DeviceKind::Desktop;
    std::optional<ScreenSize> size;
    /// By default under XDG_DATA_HOME. A device with a storage directory of its own keeps its documents there too.
    std::optional<std::string> storageDirectory;
    /// One address for every service, in place of the compiled-in ones.
    std::optional<std::string> serverUrl;
    /// By default ../share/lunkotown from the executable.
    std::optional<std::string> packageDirectory;
    std::optional<std::string> mailApiKey;

    /// --size, --storage, --server and --device.
    static std::vector<tools::Option> commandLineOptions();
    /// Takes over those that were given, and the mail key from LUNKO_MAIL_API_KEY. Throws `UsageError` for a bad value,
    /// such as a storage directory that this user could never save in. Nothing is made on the disk.
    void read(const tools::CommandLine& commandLine);
    /// When no storage directory is given, throws `UsageError`, naming the default one, unless this user could save in
    /// it. For a program whose default is that one.
    void checkDefaultStorage() const;

    Device device() const;
};

/// The folder of the running program.
std::string executableDirectory();

} // namespace lunko::host
