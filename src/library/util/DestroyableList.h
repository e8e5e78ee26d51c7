#pragma once

#include "runtime/core/Object.h"

#include <vector>

namespace lunko {

/// Holds things in order to destroy them, last added first. Keep it by value; it can be filled and destroyed again.
class DestroyableList final : public IDestroyable {
public:
    /// Gives the item back: `_label = _resources.add(make<Label>());`
    template <class T>
    Ref<T> add(Ref<T> item)
    {
        _items.push_back(item);
        return item;
    }

    /// Also destroys what an item adds meanwhile. When an item throws, those before it stay in the list.
    void destroy() override;

private:
    std::vector<Ref<IDestroyable>> _items;
};

} // namespace lunko
