#pragma once

#include "runtime/display/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lunko {

/// The drawings of one SVG sheet, by id.
struct Sheet {
    std::map<std::string, Drawing, std::less<>> drawings;
};

/// A sheet as the package stores it: compressed atlas pages, and where each drawing lies on them.
struct SheetFile {
    static constexpr std::string_view EXTENSION = ".sheet";
    static constexpr int MAX_PAGE_SIDE = 4096;

    struct Page {
        Size size;
        std::string compressed;

        static Page of(const Bitmap& bitmap);
        /// Throws when the pixels are damaged.
        Bitmap unpack() const;
    };

    struct Entry {
        std::string id;
        std::size_t page = 0;
        Rect frame;   ///< In points from the pivot.
        Rect texels;  ///< Its part of the page.
        HitMask mask; ///< No cells when all of the frame has paint.
    };

    std::vector<Page> pages;
    std::vector<Entry> entries;

    std::string encode() const;
    /// Throws, naming `fileName`, unless the bytes are a whole and sound sheet. It unpacks no pixels.
    static SheetFile decode(std::string_view bytes, std::string_view fileName);
};

/// The textures of a sheet's pages, for as long as something draws from them.
using LivingPages = std::vector<std::weak_ptr<const Texture>>;

/// Makes a texture for each page that has no living one, and notes it in `pages`.
std::shared_ptr<const Sheet> makeSheet(SheetFile file, LivingPages& pages);

} // namespace lunko
