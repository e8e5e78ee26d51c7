#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace lunko {

/// Random orders, drawn from the runtime's generator. Nothing changes its argument.
class ArrayShuffler {
public:
    /// The items of any sequence, in their order.
    static auto vectorToArray(const auto& items) { return std::vector(std::begin(items), std::end(items)); }

    /// The items of any sequence, in an order as likely as any other.
    static auto shuffleArray(const auto& items)
    {
        auto remaining = vectorToArray(items);
        decltype(remaining) shuffled;
        while (!remaining.empty()) {
            const auto drawn = remaining.begin() + drawIndex(remaining.size());
            shuffled.push_back(std::move(*drawn));
            remaining.erase(drawn);
        }
        return shuffled;
    }

    static std::vector<int> shuffleVectorOfInt(const std::vector<int>& items);
    static std::vector<std::string> shuffleVectorOfStrings(const std::vector<std::string>& items);

private:
    static int drawIndex(std::size_t count);
};

} // namespace lunko
