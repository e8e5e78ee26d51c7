/*
 * Turns takes into an MP4 in two stages. First the armatures are played through without drawing a
 * pixel, which leaves one draw list for each frame. A digest of these lists and of the texels they
 * use is the cache key. When the cache lacks it, the lists are rendered, blended where the
 * armature changes, and piped as raw pictures into ffmpeg. Rendering must keep the order of the
 * frames, since a dissolve needs the picture drawn before it.
 */
#include "tools/content/Camera.h"

#include "host/raster/Rasterizer.h"
#include "runtime/armature/Armature.h"
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/content/Subprocess.h"

#include <fmt/core.h>

#include <cmath>
#include <map>

namespace lunko::tools {
namespace {

constexpr double PIXELS_PER_POINT = WHOLE_SCREEN.width / 2048.0;
constexpr int DISSOLVE_FRAMES = 8;

struct Frame {
    DrawList list;
    int dissolveLeft = 0; ///< How much of the previous armature's last picture still shows, in frames.
};

std::vector<Frame> rehearse(std::span<const Take> takes, Size size)
{
    std::vector<Frame> frames;
    Ref<Armature> armature;
    int dissolveLeft = 0;
    for (const Take& take : takes) {
        // Armatures are told apart by the address of their data, not by name. The first one has
        // nothing to dissolve from.
        if (!armature || &armature->data() != take.armature.get()) {
            dissolveLeft = armature ? DISSOLVE_FRAMES : 0;
            armature = make<Armature>(take.armature);
            armature->setScale(PIXELS_PER_POINT);
            // For a height of 652 this is (652 - 720) / 2 = -34, so equal strips are lost at the
            // top and the bottom.
            armature->setY((size.height - WHOLE_SCREEN.height) / 2.0);
        }
        if (!take.animation.empty())
            armature->play(take.animation);
        for (int i = 0; i < take.frames; ++i) {
            Frame& frame = frames.emplace_back();
            // The count outlives the take, so a take shorter than the dissolve leaves the rest of
            // it to the next one of the same armature.
            frame.dissolveLeft = dissolveLeft > 0 ? dissolveLeft-- : 0;
            // Flattened before time moves on, so that the first frame shows the very start of the
            // animation.
            armature->flatten(frame.list);
            armature->advanceTime(1.0 / FRAMES_PER_SECOND);
        }
    }
    return frames;
}

template <class... Values>
void appendBytes(std::string& bytes, const Values&... values)
{
    (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// Sums up frames by what they show, wherever on their atlas pages the drawings happen to lie.
class PictureDigest {
public:
    std::string of(std::span<const Frame> frames)
    {
        std::string shapes;
        for (const Frame& frame : frames) {
            // The number of quads goes first, so that a quad cannot pass from one frame to the
            // next without changing the digest.
            appendBytes(shapes, frame.dissolveLeft, frame.list.quads.size());
            for (const DrawQuad& q : frame.list.quads) {
                // An address would differ from run to run, so a texture is represented by a number
                // given in order of first use.
                appendBytes(shapes, q.originX, q.originY, q.acrossX, q.acrossY, q.downX, q.downY, q.red, q.green,
                            q.blue, q.alpha, q.texture ? numberOfDrawing(q) : -1);
            }
        }
        return digest({shapes, _drawingDigests});
    }

private:
    int numberOfDrawing(const DrawQuad& quad)
    {
        const auto [entry, isNew] = _drawings.try_emplace({quad.texture, quad.u0, quad.v0}, int(_drawings.size()));
        if (isNew)
            _drawingDigests += digestOfTexels(quad);
        return entry->second;
    }

    std::string digestOfTexels(const DrawQuad& quad)
    {
        // The page must stay in the map while its rows are digested, because they are views into
        // its pixels.
        auto& page = _pages[quad.texture];
        if (!page)
            page = quad.texture->pixels();
        const auto [width, height] = page->size;
        const long left = std::lround(quad.u0 * float(width));
        const long right = std::lround(quad.u1 * float(width));
        std::vector<std::string_view> rows;
        for (long y = std::lround(quad.v0 * float(height)); y < std::lround(quad.v1 * float(height)); ++y)
            rows.emplace_back(reinterpret_cast<const char*>(page->pixels.data()) + 4 * (y * width + left),
                              4 * (right - left));
        return digest(rows);
    }

    std::map<const Texture*, std::shared_ptr<const Bitmap>> _pages;
    std::map<std::tuple<const Texture*, float, float>, int> _drawings;
    std::string _drawingDigests;
};

void dissolve(Bitmap& picture, const Bitmap& previous, int framesLeft)
{
    // The share of the old picture falls from 8/9 to 1/9. Where the old value is 90 and the new
    // one 0, the first frame gives 80 and the last 10.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] += (previous.pixels[i] - picture.pixels[i]) * framesLeft / (DISSOLVE_FRAMES + 1);
}

void drawFrames(std::span<const Frame> frames, Size size, const Sink& sink)
{
    host::Rasterizer rasterizer;
    Bitmap picture;
    Bitmap previous;
    for (const Frame& frame : frames) {
        // A dissolve begins here, and `picture` still holds the last frame of the armature before,
        // perhaps itself a blend.
        if (frame.dissolveLeft == DISSOLVE_FRAMES)
            previous = std::move(picture);
        picture = rasterizer.render(frame.list, size);
        if (frame.dissolveLeft > 0)
            dissolve(picture, previous, frame.dissolveLeft);
        sink({reinterpret_cast<const char*>(picture.pixels.data()), picture.pixels.size()});
    }
}

std::string encode(std::span<const Frame> frames, Size size)
{
    // The film goes through a file because `+faststart` moves the index to the front once all is
    // written, which a pipe does not allow.
    const TemporaryFolder folder;
    // clang-format off
    runSubprocess({"ffmpeg", "-v", "error",
                   "-f", "rawvideo", "-pix_fmt", "rgba", "-s", fmt::format("{}x{}", size.width, size.height),
                   "-r", std::to_string(FRAMES_PER_SECOND), "-i", "-",
                   "-c:v", "libx264", "-preset", "veryfast", "-crf", "23", "-threads", "2",
                   "-pix_fmt", "yuv420p", "-colorspace", "smpte170m", "-movflags", "+faststart", folder / "film.mp4"},
                  [&](const Sink& sink) { drawFrames(frames, size, sink); });
    // clang-format on
    return readFile(folder / "film.mp4");
}

} // namespace

std::string filmTakes(std::span<const Take> takes, Size size, const BuildCache& cache)
{
    const std::vector<Frame> frames = rehearse(takes, size);
    // The height is enough to tell the two sizes apart, as both are 1280 wide.
    return cache.obtain({"pictures", CAMERA_VERSION, std::to_string(size.height), PictureDigest().of(frames)},
                        [&] { return encode(frames, size); });
}

} // namespace lunko::tools
