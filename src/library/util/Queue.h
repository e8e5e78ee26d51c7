#pragma once

#include "library/util/Text.h"

#include <deque>
#include <vector>

namespace lunko {

/// First in, first out.
template <class T>
class Queue {
public:
    /// What `peek` and `dequeue` give: an item or none. A pointer can say none by itself.
    using Front = std::conditional_t<std::is_assignable_v<T&, std::nullptr_t> && std::is_constructible_v<bool, T>, T,
                                     std::optional<T>>;

    void enqueue(T item) { _items.push_back(std::move(item)); }

    Front dequeue()
    {
        Front front = peek();
        if (!_items.empty())
            _items.pop_front();
        return front;
    }

    Front peek() const { return _items.empty() ? Front() : Front(_items.front()); }

    Queue clone() const { return *this; }
    /// Front first.
    std::vector<T> rawArrayClone() const { return {_items.begin(), _items.end()}; }

    std::string toString() const
    {
        std::string text = "Queue{_items=";
        for (std::size_t i = 0; i < _items.size(); ++i)
            text += (i == 0 ? "" : ",") + toText(_items[i]);
        return text + "}";
    }

private:
    std::deque<T> _items;
};

} // namespace lunko
