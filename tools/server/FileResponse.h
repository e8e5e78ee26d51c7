#pragma once

#include <httplib.h>

#include <filesystem>

namespace lunko::tools {

/// Streams a file below the folder, or the ranges of it that were asked for. A path that names no file, or that
/// leads out of the folder, is answered with 404.
void respondWithFile(const std::filesystem::path& folder, const std::string& relativePath, httplib::Request& request,
                     httplib::Response& response);

} // namespace lunko::tools
