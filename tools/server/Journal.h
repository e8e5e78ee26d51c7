#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

namespace httplib {
struct Request;
}

namespace lunko::tools {

/// What the server has been asked. A request is entered before it is answered, so whoever has the answer finds it here.
class Journal {
public:
    /// Also appends each entry to the file as one line, unless the path is empty.
    explicit Journal(const std::filesystem::path& file);

    void record(const httplib::Request& request);

    /// Each is {method, path, query: {...}, fields: {...}, files: [{name, size}]}. The fields are those of a form, of
    /// a multipart body or of a JSON object.
    std::vector<nlohmann::json> entries() const;
    /// The bytes of each entry's files, in the order of its "files".
    std::vector<std::vector<std::string>> fileContents() const;
    void clear();

private:
    mutable std::mutex _mutex;
    std::vector<nlohmann::json> _entries;
    std::vector<std::vector<std::string>> _fileContents;
    std::ofstream _file;
};

} // namespace lunko::tools
