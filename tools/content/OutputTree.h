#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace lunko::tools {

/// The files that a folder is to hold, each with the way to make it. Several threads may add to it.
class OutputTree {
public:
    using Maker = std::function<std::string()>;

    /// Throws when the path is taken.
    void add(const std::filesystem::path& path, Maker make);
    void addJson(const std::filesystem::path& path, const nlohmann::json& document);

    /// Makes them all, in parallel, and then removes every other file from the subfolders that they lie in.
    void write(const std::filesystem::path& folder) const;

private:
    std::mutex _mutex;
    std::map<std::filesystem::path, Maker> _makers;
};

} // namespace lunko::tools
