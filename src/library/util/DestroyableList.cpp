/*
 * Empties the list from the back, unlisting each item before it is destroyed.
 */
#include "library/util/DestroyableList.h"

namespace lunko {

void DestroyableList::destroy()
{
    while (!_items.empty()) {
        Ref<IDestroyable> item = std::move(_items.back());
        _items.pop_back();
        destroyAndReset(item);
    }
}

} // namespace lunko
