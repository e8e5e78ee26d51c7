/*
 * Keeps results in files named by the digest of their inputs, so that changed inputs lead to
 * another file. obtain() renews the modification time of what it finds, and prune() goes by that
 * time.
 */
#include "tools/common/BuildCache.h"

#include "tools/common/Files.h"

#include <glib.h>

#include <memory>

namespace lunko::tools {

namespace fs = std::filesystem;

std::string digest(const std::vector<std::string_view>& parts)
{
    const std::unique_ptr<GChecksum, decltype(&g_checksum_free)> sum(g_checksum_new(G_CHECKSUM_SHA256),
                                                                     g_checksum_free);
    const auto add = [&](std::string_view bytes) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(bytes.data()), gssize(bytes.size()));
    };
    for (const std::string_view part : parts) {
        // The length in front keeps the borders apart: "ab", "c" gives 2:ab1:c, while "a", "bc"
        // gives 1:a2:bc.
        add(std::to_string(part.size()) + ':');
        add(part);
    }
    return g_checksum_get_string(sum.get());
}

BuildCache BuildCache::ofUser(std::string_view name)
{
    return BuildCache(fs::path(g_get_user_cache_dir()) / "lunkotown" / name);
}

std::string BuildCache::obtain(const std::vector<std::string_view>& inputs,
                               const std::function<std::string()>& make) const
{
    const fs::path entry = _folder / digest(inputs);
    try {
        std::error_code readOnly;
        // A failure here, as in a read-only folder, is ignored, since the entry may still be
        // readable.
        fs::last_write_time(entry, fs::file_time_type::clock::now(), readOnly);
        return readFile(entry);
    } catch (const std::runtime_error&) {
        // Not made yet.
    }

    std::string bytes = make();
    try {
        writeFile(entry, bytes);
    } catch (const std::runtime_error&) {
        // It will be made again.
    }
    return bytes;
}

void BuildCache::prune() const
{
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::weeks(2);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(_folder, error)) {
        // On failure the time is the earliest there is, which would pass for old without the look
        // at `error`.
        if (entry.last_write_time(error) < oldest && !error)
            fs::remove(entry, error);
    }
}

} // namespace lunko::tools
