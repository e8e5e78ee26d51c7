#include "host/common/DeviceOptions.h"

#include "runtime/BuildSettings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>

namespace lunko::host {

namespace fs = std::filesystem;
using tools::UsageError;

namespace {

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

constexpr int LARGEST_SIDE = 16384;

std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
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
    const auto [stop, error] = std::from_chars(text.begin(), text.end(), side);
    const bool isGood = error == std::errc{} && stop == text.end() && side > 0 && side <= LARGEST_SIDE;
    return isGood ? std::optional(side) : std::nullopt;
}

DeviceOptions::ScreenSize parseSize(std::string_view text)
{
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

/// The folders that are missing are made when the application first saves. The nearest part that exists must be a
/// folder, or nothing could ever be saved; a part below a file reads as missing.
std::string parseStorage(const std::string& text)
{
    if (text.empty())
        throw UsageError("--storage takes a directory");
    const fs::path path = fs::absolute(text);
    fs::path part = path;
    std::error_code error;
    fs::file_status status = fs::status(part, error);
    while (status.type() == fs::file_type::not_found && part.has_relative_path()) {
        part = part.parent_path();
        status = fs::status(part, error);
    }
    if (fs::is_directory(status))
        return text;
    if (part == path)
        throw UsageError("--storage takes a directory, not '" + text + "'");
    throw UsageError("--storage takes a directory, not '" + text + "', which lies under '" + part.string() + "'");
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

Device DeviceOptions::device() const
{
    const Identity& identity = *std::ranges::find(IDENTITIES, kind, &Identity::kind);
    const fs::path home = environment("HOME").value_or(".");
    const fs::path dataHome = environment("XDG_DATA_HOME").value_or(home / ".local/share");
    const fs::path storage = fs::absolute(storageDirectory.value_or(dataHome / "lunkotown"));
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
    return fs::read_symlink("/proc/self/exe").parent_path();
}

} // namespace lunko::host
