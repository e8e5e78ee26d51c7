#include "host/window/drawing/GlTextures.h"

#include "runtime/Runtime.h"
#include "runtime/core/EventLoop.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace lunko::host {

namespace {

/// A copy that has not been drawn for this many frames is idle. Idle copies may take this much between them, so that
/// what comes and goes, such as the toolbar, is not unpacked each time.
constexpr std::uint64_t FRAMES_UNTIL_IDLE = 120;
constexpr std::size_t MOST_IDLE_BYTES = 16 << 20;
/// When textures of this much go in one frame, a screen has gone, and the memory that only it used is given back.
constexpr std::size_t SCREEN_CHANGE_BYTES = 1 << 20;

std::size_t bytesOf(Size size)
{
    return std::size_t{4} * size.width * size.height;
}

/// The libraries of the OpenGL driver, which with software OpenGL hold a whole compiler.
bool isOfTheDriver(std::string_view path)
{
    return path.find("/dri/") != std::string_view::npos || path.find("/libLLVM") != std::string_view::npos;
}

/// The system maps a library's code in runs of pages around each that is run, and the driver's compiler is large: the
/// shaders of a screen leave tens of megabytes of it in the process, which the next screen may not need. Those pages
/// go, to come back from the file as they are run again.
void unmapDriverCode()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        std::istringstream fields(line);
        std::string range;
        std::string permissions;
        std::string offset;
        std::string device;
        std::string inode;
        std::string path;
        fields >> range >> permissions >> offset >> device >> inode >> path;
        // Only code that is read from its file and never written.
        if (permissions != "r-xp" || !isOfTheDriver(path))
            continue;
        const std::size_t dash = range.find('-');
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the address is the system's, read from its list of mappings
        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
    }
}

Bitmap onePixel(std::uint8_t level)
{
    Bitmap bitmap({1, 1});
    bitmap.pixels.assign(4, level);
    return bitmap;
}

std::shared_ptr<const Bitmap> pixelsOf(const Texture& texture)
{
    try {
        if (auto bitmap = texture.pixels(); bitmap && !bitmap->pixels.empty())
            return bitmap;
    } catch (const std::exception& error) {
        runtime().loop().reportLater(Error(error.what()));
    }
    return std::make_shared<Bitmap>(onePixel(0));
}

} // namespace

GlTextures::GlTextures()
    : QOpenGLFunctions(QOpenGLContext::currentContext()), _white(std::make_shared<Texture>(onePixel(255)))
{}

void GlTextures::bind(const Texture* texture, bool isMinified)
{
    Copy& copy = bindCopy(texture ? *texture : *_white);
    if (isMinified && !std::exchange(copy.hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);

    const GLint filter = isMinified ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
    if (std::exchange(copy.filter, filter) != filter)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
}

GlTextures::Copy& GlTextures::bindCopy(const Texture& texture)
{
    Copy& copy = _copies[texture.id()];
    if (copy.name) {
        glBindTexture(GL_TEXTURE_2D, copy.name);
    } else {
        copy.source = texture.weak_from_this();
        glGenTextures(1, &copy.name);
        glBindTexture(GL_TEXTURE_2D, copy.name);
        // The default filter would make the driver set aside room for mipmaps that may never be wanted.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    if (std::exchange(copy.revision, texture.revision()) != texture.revision())
        upload(copy, texture);
    copy.lastFrame = _frame;
    return copy;
}

void GlTextures::keep(const Texture* texture)
{
    if (const auto found = _copies.find((texture ? texture : _white.get())->id()); found != _copies.end())
        found->second.lastFrame = _frame;
}

void GlTextures::upload(Copy& copy, const Texture& texture)
{
    const std::shared_ptr<const Bitmap> bitmap = pixelsOf(texture);
    const auto [width, height] = bitmap->size;
    const void* pixels = bitmap->pixels.data();
    if (std::exchange(copy.size, bitmap->size) == bitmap->size)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    copy.hasMipmaps = false;
}

void GlTextures::endFrame()
{
    std::size_t erasedBytes = 0;
    std::erase_if(_copies, [&](const auto& entry) {
        const Copy& copy = entry.second;
        if (!copy.source.expired())
            return false;
        glDeleteTextures(1, &copy.name);
        erasedBytes += bytesOf(copy.size);
        return true;
    });
    // Large textures go with their asset set, when a screen has gone. What that screen freed lies in the heap among
    // what is still in use, which would keep those pages, and the driver's code holds what its shaders needed.
    if (erasedBytes >= SCREEN_CHANGE_BYTES) {
        malloc_trim(0);
        unmapDriverCode();
    }
    evictIdle();
    ++_frame;
}

bool GlTextures::hasCopiesToRelease() const
{
    return idleBytes() > MOST_IDLE_BYTES ||
           std::ranges::any_of(_copies, [](const auto& entry) { return entry.second.source.expired(); });
}

std::size_t GlTextures::idleBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [id, copy] : _copies) {
        if (_frame - copy.lastFrame >= FRAMES_UNTIL_IDLE)
            bytes += bytesOf(copy.size);
    }
    return bytes;
}

/// One copy a frame at most: the one that has been idle the longest.
void GlTextures::evictIdle()
{
    if (_copies.empty() || idleBytes() <= MOST_IDLE_BYTES)
        return;
    const auto oldest = std::ranges::min_element(
        _copies, [](const auto& one, const auto& other) { return one.second.lastFrame < other.second.lastFrame; });
    glDeleteTextures(1, &oldest->second.name);
    _copies.erase(oldest);
}

void GlTextures::clear()
{
    for (const auto& [id, copy] : _copies)
        glDeleteTextures(1, &copy.name);
    _copies.clear();
}

} // namespace lunko::host
