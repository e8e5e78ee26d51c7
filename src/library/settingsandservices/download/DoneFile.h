#pragma once

#include "library/util/Text.h"

namespace lunko {

/// The empty file beside a file or a list that says that it is complete.
class DoneFile {
public:
    static constexpr const char* DOWNLOAD_DONE_FILENAME_TEMPLATE = "{0}.done";

    static std::string of(const std::string& path) { return substitute(DOWNLOAD_DONE_FILENAME_TEMPLATE, path); }
};

} // namespace lunko
