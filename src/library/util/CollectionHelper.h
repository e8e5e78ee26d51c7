#pragma once

#include <algorithm>

namespace lunko {

class CollectionHelper {
public:
    /// Removes the first element equal to the item, and tells whether there was one.
    static bool removeItem(auto& collection, const auto& item)
    {
        const auto found = std::find(collection.begin(), collection.end(), item);
        if (found == collection.end())
            return false;
        collection.erase(found);
        return true;
    }
};

} // namespace lunko
