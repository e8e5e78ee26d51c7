/*
 * Ties a uniquely named folder to the life of an object.
 */
#include "tools/common/TemporaryFolder.h"

#include <cstdlib>

namespace lunko::tools {

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "lunko-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the folder " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace lunko::tools
