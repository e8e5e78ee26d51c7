/*
 * Stands in as the source of disk faults from construction to destruction, with error numbers that
 * can be changed at any time between.
 */
#include "support/FailingDisk.h"

namespace lunko::testing {

FailingDisk::FailingDisk(std::string folder, Reach reach) : _folder(std::move(folder)), _reach(reach)
{
    IDiskFaults::install(this);
}

FailingDisk::~FailingDisk()
{
    IDiskFaults::install(nullptr);
}

void FailingDisk::fail(Errors errors)
{
    _open = errors.open;
    _write = errors.write;
    _sync = errors.sync;
    _close = errors.close;
    _remove = errors.remove;
}

} // namespace lunko::testing
