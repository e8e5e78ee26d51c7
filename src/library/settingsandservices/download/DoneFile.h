#pragma once

#include "library/util/Text.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

/// The empty file beside a file or a list that says that it is complete.
class DoneFile {
public:
    static constexpr const char* DOWNLOAD_DONE_FILENAME_TEMPLATE = "{0}.done";

    static std::string of(const std::string& path) { return substitute(DOWNLOAD_DONE_FILENAME_TEMPLATE, path); }

    /// Deletes the DoneFile of a file or a list, if it has one, so that the next download of it fetches it again.
    static void remove(IFileManager& fileManager, const std::string& path)
    {
        if (const FileHandle marker = fileManager.resolvePath(of(path)); marker.exists())
            marker.storage.removeFile(marker.path);
    }
};

} // namespace lunko
