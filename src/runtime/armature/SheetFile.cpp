/*
 * Stores atlas pages and the places of drawings on them as bytes, reads them back, and builds a
 * `Sheet` of textures from the result. `encode` writes pages before entries so that `decode` can
 * check each entry against its page. Pages stay compressed through `decode` and `makeSheet`, and
 * are unpacked only when a texture's painter is called. Textures still in use are found again
 * through `LivingPages`.
 */
#include "runtime/armature/SheetFile.h"

#include "runtime/armature/BinaryFormat.h"

#include <zstd.h>

#include <stdexcept>

namespace lunko {

namespace {

constexpr std::string_view SIGNATURE = "LunkoSheet1";
constexpr int COMPRESSION_LEVEL = 5;

void writeSize(BinaryWriter& out, Size size)
{
    out.whole(size.width);
    out.whole(size.height);
}

Size readSize(BinaryReader& in)
{
    // The cap holds for masks as well as pages, so a mask has at most 4096 * 4096 = 16777216
    // cells.
    return {int(in.below(SheetFile::MAX_PAGE_SIDE + 1)), int(in.below(SheetFile::MAX_PAGE_SIDE + 1))};
}

void writeMask(BinaryWriter& out, const HitMask& mask)
{
    // Eight cells go to a byte, lowest bit first: 10 cells take (10 + 7) / 8 = 2 bytes, and cell 9
    // is bit 1 of byte 1. A cell must be 0 or 1, or the shift would spill into its neighbours.
    std::string bits((mask.painted.size() + 7) / 8, '\0');
    for (std::size_t cell = 0; cell < mask.painted.size(); ++cell)
        bits[cell / 8] |= char(mask.painted[cell] << cell % 8);
    writeSize(out, mask.cells);
    out.text(bits);
}

HitMask readMask(BinaryReader& in)
{
    HitMask mask{readSize(in)};
    const std::string_view bits = in.text();
    const std::size_t cellCount = std::size_t(mask.cells.width) * mask.cells.height;
    // Comes before `resize`, so that room is made only for cells whose bits are there, and the
    // loop stays inside `bits`.
    in.require(bits.size() == (cellCount + 7) / 8, "a hit mask has the wrong size");
    mask.painted.resize(cellCount);
    for (std::size_t cell = 0; cell < cellCount; ++cell)
        mask.painted[cell] = std::uint8_t(bits[cell / 8]) >> cell % 8 & 1;
    return mask;
}

std::shared_ptr<const Texture> makeTexture(SheetFile::Page page)
{
    // Copied out first, because the painter takes `page` with it.
    const Size size = page.size;
    auto painter = [page = std::move(page)] { return std::make_shared<const Bitmap>(page.unpack()); };
    return std::make_shared<const Texture>(size, std::move(painter), Texture::Filter::Mipmapped);
}

} // namespace

SheetFile::Page SheetFile::Page::of(const Bitmap& bitmap)
{
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> context(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_compressionLevel, COMPRESSION_LEVEL);
    // The checksum lets `unpack` notice damaged pixels that would still decompress.
    ZSTD_CCtx_setParameter(context.get(), ZSTD_c_checksumFlag, 1);
    std::string room(ZSTD_compressBound(bitmap.pixels.size()), '\0');
    const std::size_t size =
        ZSTD_compress2(context.get(), room.data(), room.size(), bitmap.pixels.data(), bitmap.pixels.size());
    if (ZSTD_isError(size))
        throw std::runtime_error(ZSTD_getErrorName(size));
    return {bitmap.size, room.substr(0, size)};
}

Bitmap SheetFile::Page::unpack() const
{
    Bitmap bitmap(size);
    // An error code of zstd is a huge number, so one comparison catches both a failure and a page
    // with too few pixels.
    if (ZSTD_decompress(bitmap.pixels.data(), bitmap.pixels.size(), compressed.data(), compressed.size()) !=
        bitmap.pixels.size())
        throw std::runtime_error("The pixels of a sheet are damaged");
    return bitmap;
}

std::string SheetFile::encode() const
{
    BinaryWriter out(SIGNATURE);
    out.whole(pages.size());
    for (const Page& page : pages) {
        writeSize(out, page.size);
        out.text(page.compressed);
    }
    out.whole(entries.size());
    for (const Entry& entry : entries) {
        out.text(entry.id);
        out.whole(entry.page);
        out.rect(entry.frame);
        out.rect(entry.texels);
        writeMask(out, entry.mask);
    }
    return out.bytes();
}

SheetFile SheetFile::decode(std::string_view bytes, std::string_view fileName)
{
    BinaryReader in(bytes, SIGNATURE, fileName);
    SheetFile file;
    for (std::size_t left = in.count(); left > 0; --left)
        file.pages.push_back({readSize(in), std::string(in.text())});
    for (std::size_t left = in.count(); left > 0; --left) {
        Entry entry{std::string(in.text()), in.below(file.pages.size()), in.rect(), in.rect(), readMask(in)};
        const Size page = file.pages[entry.page].size;
        const Rect& texels = entry.texels;
        in.require(!texels.isEmpty() && texels.x >= 0 && texels.y >= 0 && texels.right() <= page.width &&
                       texels.bottom() <= page.height,
                   "a drawing lies outside its page");
        // Moved last, since `texels` refers into `entry`.
        file.entries.push_back(std::move(entry));
    }
    in.expectEnd();
    return file;
}

std::shared_ptr<const Sheet> makeSheet(SheetFile file, LivingPages& pages)
{
    pages.resize(file.pages.size());
    auto sheet = std::make_shared<Sheet>();
    for (SheetFile::Entry& entry : file.entries) {
        // The first entry that needs a new texture uses up the page's compressed bytes. Later ones
        // find it by `lock`, as the drawing already in `sheet` keeps it alive.
        std::shared_ptr<const Texture> texture = pages[entry.page].lock();
        if (!texture)
            pages[entry.page] = texture = makeTexture(std::move(file.pages[entry.page]));

        const auto [width, height] = texture->size();
        const Rect& texels = entry.texels;
        // Turns texels into fractions of the page: an x of 512 on a page 1024 wide becomes 0.5.
        const Rect uv{texels.x / width, texels.y / height, texels.width / width, texels.height / height};
        auto mask = entry.mask.painted.empty() ? nullptr : std::make_shared<const HitMask>(std::move(entry.mask));
        sheet->drawings.emplace(std::move(entry.id), Drawing{texture, entry.frame, uv, std::move(mask)});
    }
    return sheet;
}

} // namespace lunko
