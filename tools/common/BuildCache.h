#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lunko::tools {

/// The SHA-256 of the parts, in hexadecimal. Where one part ends and the next begins counts too.
std::string digest(const std::vector<std::string_view>& parts);

/// Keeps what was slow to make under the digest of everything it was made from. Several threads, programs and
/// checkouts may share one folder. A cache that cannot be read or written only costs time.
class BuildCache {
public:
    /// `lunkotown/<name>` in the user's cache directory (`XDG_CACHE_HOME`, or else `~/.cache`).
    static BuildCache ofUser(std::string_view name);

    explicit BuildCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The bytes kept for `inputs`, or else those that `make` gives, which are then kept. The inputs must hold all
    /// that the result depends on, a version of the code that makes it included.
    std::string obtain(const std::vector<std::string_view>& inputs, const std::function<std::string()>& make) const;

    /// Drops the entries that nothing has asked for in two weeks.
    void prune() const;

private:
    std::filesystem::path _folder;
};

} // namespace lunko::tools
