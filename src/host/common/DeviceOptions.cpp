/*
 * Turns command-line options and environment variables into the Device that a host presents. The
 * parsers throw UsageError for bad text, read stores what passes, and device fills the gaps with
 * defaults. Storage gets a check of its own that looks at the disk but makes nothing there. A
 * program that relies on the default directory calls checkDefaultStorage after read.
 */
#include "host/common/DeviceOptions.h"

#include "runtime/BuildSettings.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace lunko::host {

namespace fs = std::filesystem;
using tools::UsageError;

namespace {

// One row for each DeviceKind: the word that selects it on the command line, and what the device
// then reports.
struct Identity {
    DeviceKind kind;
    std::string_view option;
    const char* operatingSystem;
    const char* manufacturer;
};

constexpr std::array IDENTITIES{
    Identity{DeviceKind::Desktop, "desktop", "Linux desktop", "Generic desktop"},
    Identity{DeviceKind::Android, "android", "Android 13", "Android Linux"},
    Identity{DeviceKind::Ios, "ios", "iPhone OS 16", "Generic iOS"},
};

// The upper limit for either side of the screen, itself allowed.
constexpr int LARGEST_SIDE = 16384;

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset, so the defaults still apply.
    return value && *value ? std::optional<std::string>(value) : std::nullopt;
}

DeviceKind parseKind(const std::string& text)
{
    const auto identity = std::ranges::find(IDENTITIES, text, &Identity::option);
    if (identity == IDENTITIES.end())
        throw UsageError("--device takes desktop, android or ios, not '" + text + "'");
    return identity->kind;
}

std::optional<int> parseSide(std::string_view text)
{
    int side = 0;
    // from_chars takes no leading space or plus sign and stops at the first character that is not
    // a digit. The stop must therefore be the end of the text: "720p" stops at the "p" and is
    // refused.
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    const bool isGood = error == std::errc{} && stop == text.end() && side > 0 && side <= LARGEST_SIDE;
    return isGood ? std::optional(side) : std::nullopt;
}

DeviceOptions::ScreenSize parseSize(std::string_view text)
{
    // "1280x720" splits at index 4 into 1280 and 720. Without an "x" the height stays empty, and
    // "1x2x3" fails because "2x3" is no number.
    const std::size_t cross = text.find('x');
    const auto width = parseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : parseSide(text.substr(cross + 1));
    if (!width || !height)
        throw UsageError("--size takes a width and a height, such as 1280x720, not '" + std::string(text) + "'");
    return {*width, *height};
}

std::string parseServer(std::string url)
{
    url.erase(url.find_last_not_of('/') + 1);
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        throw UsageError("--server takes an http:// or https:// address, not '" + url + "'");
    return url;
}

fs::path homeDirectory()
{
    // Without HOME, the current directory stands in.
    return environment("HOME").value_or(".");
}

fs::path defaultStorageDirectory()
{
    // With XDG_DATA_HOME unset and HOME at "/home/me", this gives
    // "/home/me/.local/share/lunkotown".
    return fs::path(environment("XDG_DATA_HOME").value_or(homeDirectory() / ".local/share")) / "lunkotown";
}

/// Why this user could never save in the storage directory, if so. The folders that are missing are made when the
/// application first saves, so the nearest part that exists must be a folder that this user can write in; a part below
/// a file, or one that this user may not look at, reads as missing.
std::optional<std::string> storageFault(const fs::path& path)
{
    // For "/home/me/new/data" where only "/home/me" exists, the walk climbs two steps and judges
    // "/home/me". It ends at the root at the latest, since the root has no relative part. Callers
    // pass an absolute path, so there is always a root to reach.
    fs::path part = path;
    std::error_code error;
    fs::file_status status = fs::status(part, error);
    while ((status.type() == fs::file_type::not_found || error == std::errc::permission_denied) &&
           part.has_relative_path()) {
        part = part.parent_path();
        status = fs::status(part, error);
    }
    const bool isItself = part == path;
    if (!fs::is_directory(status))
        return isItself ? "it is not a directory" : "'" + part.string() + "' is not a directory";
    // Making a file in a folder needs both write and search permission. AT_EACCESS asks for the
    // effective user, the one that later writes are judged by.
    if (faccessat(AT_FDCWD, part.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        return isItself ? "this user cannot write in it" : "this user cannot make it in '" + part.string() + "'";
    return std::nullopt;
}

std::string parseStorage(const std::string& text)
{
    // Caught here so that an empty value gets a message of its own.
    if (text.empty())
        throw UsageError("--storage takes a directory");
    if (const auto fault = storageFault(fs::absolute(text)))
        throw UsageError("--storage takes a directory that this user can write, not '" + text + "': " + *fault);
    return text;
}

} // namespace

std::vector<tools::Option> DeviceOptions::commandLineOptions()
{
    return {
        {"--size", "WxH", "the size of the screen, in pixels"},
        {"--storage", "DIR", "the application's storage directory"},
        {"--server", "URL", "one base address for every service"},
        {"--device", "desktop|android|ios", "the system and manufacturer that the device reports"},
    };
}

void DeviceOptions::read(const tools::CommandLine& commandLine)
{
    // Options that were not given leave their fields as they are, so values set beforehand
    // survive. A bad value throws at once, with the options before it already stored.
    if (const auto text = commandLine.value("--size"))
        size = parseSize(*text);
    if (const auto text = commandLine.value("--server"))
        serverUrl = parseServer(*text);
    if (const auto text = commandLine.value("--device"))
        kind = parseKind(*text);
    if (const auto text = commandLine.value("--storage"))
        storageDirectory = parseStorage(*text);
    if (const auto key = environment("LUNKO_MAIL_API_KEY"))
        mailApiKey = key;
}

void DeviceOptions::checkDefaultStorage() const
{
    if (storageDirectory)
        return;
    // Made absolute so that the message names the full path and the climb in storageFault can
    // reach the root.
    const fs::path storage = fs::absolute(defaultStorageDirectory());
    if (const auto fault = storageFault(storage))
        throw UsageError("the storage directory '" + storage.string() + "' cannot be used: " + *fault +
                         "; --storage names another");
}

Device DeviceOptions::device() const
{
    // The result is used without a check for the end, so each DeviceKind must have a row in
    // IDENTITIES.
    const Identity& identity = *std::ranges::find(IDENTITIES, kind, &Identity::kind);
    const fs::path home = homeDirectory();
    // The same default that checkDefaultStorage judges; the two must stay alike.
    const fs::path storage = fs::absolute(storageDirectory.value_or(defaultStorageDirectory()));
    // The ".." is folded away below without asking the disk: "/opt/bin/../share/lunkotown" becomes
    // "/opt/share/lunkotown".
    const fs::path package = packageDirectory.value_or(executableDirectory() + "/../share/lunkotown");
    return {
        .operatingSystem = identity.operatingSystem,
        .manufacturer = identity.manufacturer,
        .appVersion = build::VERSION,
        .hasVideoPlane = kind != DeviceKind::Desktop,
        .packageDirectory = fs::absolute(package).lexically_normal(),
        .storageDirectory = storage,
        .documentsDirectory = fs::absolute((storageDirectory ? storage : home) / "Documents"),
        .deployment = serverUrl ? Deployment::at(*serverUrl) : Deployment::compiledIn(),
        .mailApiKey = mailApiKey,
    };
}

std::string executableDirectory()
{
    // Linux keeps a link to the running program here. read_symlink throws if it cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace lunko::host
