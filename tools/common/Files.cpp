/*
 * Reads and writes whole files, and lists or clears those with a given suffix below a folder.
 * removeOtherFiles() relies on findFiles() for paths relative to the root.
 */
#include "tools/common/Files.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>

namespace lunko::tools {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file)
{
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot read " + file.string());
    return bytes;
}

bool writeFile(const fs::path& file, std::string_view bytes)
{
    std::error_code error;
    // For a missing file file_size() gives the largest value, which matches no size, so readFile()
    // is not called.
    if (fs::file_size(file, error) == bytes.size() && readFile(file) == bytes)
        return false;

    static std::atomic<unsigned> serial = 0;
    // Process and serial number keep writers on one machine from sharing a part file. It lies
    // beside the target because a rename cannot cross file systems.
    const fs::path aside = fmt::format("{}.{}-{}.part", file.string(), getpid(), serial++);
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(aside, std::ios::binary);
    stream.write(bytes.data(), std::streamsize(bytes.size()));
    stream.close();
    // close() has flushed by now, so a full disk shows here, before the old file is replaced.
    if (!stream) {
        fs::remove(aside, error);
        throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(aside, file);
    return true;
}

std::vector<fs::path> findFiles(const fs::path& root, std::string_view suffix)
{
    std::vector<fs::path> files;
    if (!fs::is_directory(root))
        return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().native().ends_with(suffix) && entry.is_regular_file())
            files.push_back(entry.path().lexically_relative(root));
    }
    std::ranges::sort(files);
    return files;
}

void removeOtherFiles(const fs::path& root, std::string_view suffix, const std::set<fs::path>& wanted)
{
    for (const fs::path& file : findFiles(root, suffix)) {
        if (wanted.contains(file))
            continue;
        fs::remove(root / file);
        std::error_code notEmpty;
        // remove() refuses a folder that is not empty, which ends the climb: from a/b/c.txt it
        // goes to a/b, then a, and not to the root.
        for (fs::path folder = file.parent_path(); !folder.empty() && fs::remove(root / folder, notEmpty);)
            folder = folder.parent_path();
    }
}

} // namespace lunko::tools
