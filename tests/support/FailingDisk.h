#pragma once

#include "runtime/storage/DiskFaults.h"

#include <atomic>
#include <string>

namespace lunko::testing {

/// Storage below one folder on a disk that starts to fail when the test says: each write with one error number, as
/// ENOSPC for a full disk, and each sync of a file or a folder with another, as EIO for a broken one. Until then, and
/// outside the folder, the disk works.
class FailingDisk final : public IDiskFaults {
public:
    /// 0 for none.
    struct Errors {
        int write = 0;
        int sync = 0;
    };

    /// Installs itself, and fails nothing yet.
    explicit FailingDisk(std::string folder);
    ~FailingDisk() override;
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;

    /// From now on.
    void fail(Errors errors);

    int writeError(const std::string& path) override { return isBelow(path) ? _write.load() : 0; }
    int syncError(const std::string& path) override { return isBelow(path) ? _sync.load() : 0; }

private:
    bool isBelow(const std::string& path) const { return path == _folder || path.starts_with(_folder + '/'); }

    std::string _folder;
    // The file queue asks from a thread of its own.
    std::atomic<int> _write = 0;
    std::atomic<int> _sync = 0;
};

} // namespace lunko::testing
