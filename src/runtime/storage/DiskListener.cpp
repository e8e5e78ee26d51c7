/*
 * Keeps the one installed listener as a plain pointer, neither owned nor locked.
 */
#include "runtime/storage/DiskListener.h"

namespace lunko {
namespace {

IDiskListener* listening = nullptr;

} // namespace

IDiskListener* IDiskListener::current()
{
    return listening;
}

void IDiskListener::listen(IDiskListener* listener)
{
    listening = listener;
}

} // namespace lunko
