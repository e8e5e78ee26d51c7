/*
 * Packs rectangles greedily onto pages at a range of page widths and returns the cheapest result.
 * `of` sorts the indices once, `layOut` puts each rectangle on the first page with room for it,
 * and `costOf` weighs the finished layouts. A `Page` splits its free space around each box it
 * takes, so gaps beside large rectangles stay open to later, smaller ones.
 */
#include "tools/art/svg/AtlasLayout.h"

#include <algorithm>
#include <numeric>

namespace lunko::tools {

namespace {

constexpr int WIDTHS_TRIED = 40;
/// What one more texture must save, in pixels, to be worth switching to.
constexpr long PAGE_COST = 512 * 512;

struct Box {
    int x, y, width, height;

    bool holds(const Box& other) const
    {
        return other.x >= x && other.y >= y && other.x + other.width <= x + width &&
               other.y + other.height <= y + height;
    }
};

/// A page being filled. It knows all its largest free rectangles, which may overlap.
class Page {
public:
    explicit Page(Size room) : _free{{0, 0, room.width, room.height}} {}

    Size used() const { return _used; }

    /// As high up as it goes, and then as far left.
    std::optional<Box> add(Size size)
    {
        std::optional<Box> best;
        for (const Box& room : _free) {
            const Box box{room.x, room.y, size.width, size.height};
            if (room.holds(box) && (!best || std::pair(box.y, box.x) < std::pair(best->y, best->x)))
                best = box;
        }
        if (best)
            occupy(*best);
        return best;
    }

private:
    void occupy(const Box& box)
    {
        const int right = box.x + box.width;
        const int bottom = box.y + box.height;
        _used = {std::max(_used.width, right), std::max(_used.height, bottom)};

        // Gathered apart, because `_free` cannot grow while `erase_if` is going through it.
        std::vector<Box> pieces;
        std::erase_if(_free, [&](const Box& room) {
            const auto [x, y, width, height] = room;
            if (right <= x || box.x >= x + width || bottom <= y || box.y >= y + height)
                return false;
            // The strips run the full height or width of the room, so they overlap. A 30 by 20 box
            // in the top left corner of a 100 by 100 room leaves 70 by 100 on the right and 100 by
            // 80 below; the other two have a side of 0 and are dropped further down.
            pieces.insert(pieces.end(), {{x, y, box.x - x, height},
                                         {right, y, x + width - right, height},
                                         {x, y, width, box.y - y},
                                         {x, bottom, width, y + height - bottom}});
            return true;
        });
        // Largest first, so that a piece lying inside another, or equal to it, finds that one
        // already in `_free` and is left out.
        std::ranges::stable_sort(pieces, std::greater{}, [](const Box& piece) { return piece.width * piece.height; });
        for (const Box& piece : pieces) {
            const auto holdsPiece = [&](const Box& room) { return room.holds(piece); };
            if (piece.width > 0 && piece.height > 0 && std::ranges::none_of(_free, holdsPiece))
                _free.push_back(piece);
        }
    }

    std::vector<Box> _free;
    Size _used;
};

/// Fills pages of that width. A rectangle that is wider has a page to itself.
AtlasLayout layOut(const std::vector<Size>& rectangles, const std::vector<std::size_t>& order, Size room)
{
    AtlasLayout layout{.places = std::vector<AtlasLayout::Place>(rectangles.size())};
    std::vector<Page> pages;
    for (const std::size_t index : order) {
        const Size size = rectangles[index];
        // This ends at the latest on a new page, which has room for any rectangle that keeps to
        // the limit on sides.
        for (std::size_t page = 0;; ++page) {
            if (page == pages.size())
                pages.emplace_back(size.width > room.width ? size : room);
            if (const std::optional<Box> box = pages[page].add(size)) {
                layout.places[index] = {page, box->x, box->y};
                break;
            }
        }
    }
    for (const Page& page : pages)
        layout.pages.push_back(page.used());
    return layout;
}

long costOf(const AtlasLayout& layout)
{
    // Two pages of 512 by 512 cost 1,048,576 together and one of 1024 by 1024 costs 1,310,720, so
    // here the two would win.
    long cost = 0;
    for (const Size page : layout.pages)
        cost += long(page.width) * page.height + PAGE_COST;
    return cost;
}

} // namespace

AtlasLayout AtlasLayout::of(const std::vector<Size>& rectangles, int maxSide)
{
    std::vector<std::size_t> order(rectangles.size());
    std::iota(order.begin(), order.end(), 0);
    // Tall ones go before wide ones: 20 by 100 counts 200, and 100 by 20 only 120. Equal ones keep
    // the order they were given in.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t index) {
        return std::max(rectangles[index].width, rectangles[index].height) + rectangles[index].height;
    });

    std::vector<AtlasLayout> layouts;
    for (int step = 1; step <= WIDTHS_TRIED; ++step)
        layouts.push_back(layOut(rectangles, order, {maxSide * step / WIDTHS_TRIED, maxSide}));
    // The steps may pass over the exact width of the widest rectangle, so it is tried too. An
    // empty list has no widest one to ask for.
    if (!rectangles.empty())
        layouts.push_back(layOut(rectangles, order, {std::ranges::max(rectangles, {}, &Size::width).width, maxSide}));
    return *std::ranges::min_element(layouts, {}, costOf);
}

} // namespace lunko::tools
