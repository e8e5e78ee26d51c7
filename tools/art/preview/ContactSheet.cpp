/*
 * Turns an armature's animations into one bitmap, with a titled row of snapshots for each. `play`
 * steps a fresh armature through the chosen times and records a draw list for each moment; `fit`
 * then picks columns and zoom, `arrange` sets the corners from the sizes that follow, and `paint`
 * draws. These stages must keep that order, since a `Row` carries the results of one to the next.
 * Playing is separate from layout, so the layout can be tried at several widths without playing
 * anything again.
 */
#include "tools/art/preview/ContactSheet.h"

#include "host/raster/Rasterizer.h"
#include "runtime/armature/Armature.h"
#include "tools/art/preview/Picture.h"
#include "tools/art/rig/Skeleton.h"

#include <fmt/core.h>

#include <cmath>
#include <span>

namespace lunko::tools {

namespace {

constexpr Rect SCREEN{0, 0, 2048, 1154};
// Symmetric on the screen: 255 from the left and 2048 - 1793 = 255 from the right.
constexpr double NARROW_SCREEN_EDGES[] = {255, 1793};
constexpr double FRAME_SECONDS = 1.0 / 60;
constexpr int GAP = 6;
constexpr int ROW_GAP = 18;
constexpr int MOST_ABREAST = 3;
constexpr int HEADING = 24;
constexpr int CAPTION = 16;
// An estimate for each byte of a title, since no text is measured here; it reserves room and does
// not place letters.
constexpr double LETTER_WIDTH = 9.5;

struct Moment {
    double time;
    DrawList list; ///< In points of the screen.
};

struct Row {
    std::string title;
    std::vector<Moment> moments;
    Rect view;
    double zoom = 1;
    int columns = 1;
    Point corner;

    // At least one pixel each way, so a very thin or far zoomed-out view still gets a bitmap with
    // some area.
    Size cell() const { return {std::max(1, int(view.width * zoom)), std::max(1, int(view.height * zoom))}; }
    int width() const
    {
        // A title longer than its cells sets the width, so that the next row on the same line does
        // not run into it.
        return std::max(columns * (cell().width + GAP), int(double(title.size()) * LETTER_WIDTH) + GAP);
    }
    int height() const
    {
        // The number of lines is rounded up: 8 moments in 3 columns take (8 + 2) / 3 = 3 lines.
        return HEADING + (int(moments.size()) + columns - 1) / columns * (cell().height + CAPTION + GAP);
    }
};

std::vector<double> timesToShow(const ContactSheet& sheet, const AnimationData* animation)
{
    if (!sheet.times.empty())
        return sheet.times;
    const int count = sheet.frames.value_or(sheet.isOnStage ? 3 : 8);
    if (!animation || animation->duration == 0)
        return {0};
    // Handled apart, because one frame of an animation that ends would leave count - 1 = 0
    // intervals to divide by.
    if (count == 1)
        return {animation->playCount == 0 ? 0 : animation->duration};
    // A loop's end is its beginning again.
    const int intervals = animation->playCount == 0 ? count : count - 1;
    std::vector<double> times;
    times.reserve(count);
    // With 5 frames, 2 s that play once are shown at 0, 0.5, 1, 1.5 and 2 s, but as a loop at 0,
    // 0.4, 0.8, 1.2 and 1.6 s.
    for (int index = 0; index < count; ++index)
        times.push_back(double(animation->duration) * index / intervals);
    return times;
}

Rect boundsOf(const DrawQuad& quad)
{
    return Matrix{quad.acrossX, quad.acrossY, quad.downX, quad.downY, quad.originX, quad.originY}.map(Rect{0, 0, 1, 1});
}

Rect viewOf(const Rect& motion, const ContactSheet& sheet)
{
    if (sheet.isOnStage)
        return SCREEN;
    const double margin = 4 + 0.02 * std::max(motion.width, motion.height);
    return motion.isEmpty() ? Rect{-50, -50, 100, 100} : motion.inflated(margin, margin);
}

/// Plays the animation as the application would, frame by frame. Without one it shows the armature as it is built.
Row play(const ContactSheet& sheet, const AnimationData* animation)
{
    Row row{animation ? fmt::format("{} ({})", animation->name, describeTiming(*animation)) : sheet.armature->name};
    // Each animation is shown by itself, with nothing before it to blend out of.
    auto data = std::make_shared<ArmatureData>(*sheet.armature);
    // Changes the copy, as the sheet's own data is shared and const. With no start animation, only
    // the `play` call below sets the armature moving.
    data->startAnimation.clear();
    for (AnimationData& each : data->animations)
        each.blend = 0;
    const Ref<Armature> armature = make<Armature>(data);
    const Ref<Armature> backdrop = sheet.backdrop ? make<Armature>(sheet.backdrop) : nullptr;
    armature->setPosition(sheet.position);
    if (animation)
        armature->play(animation->name, animation->playCount == 0 ? Armature::ENDLESS : 1);

    double now = 0;
    for (const double time : timesToShow(sheet, animation)) {
        const double wait = time - now;
        // Cuts the wait into equal steps no longer than a frame: 0.04 s gives ceil(2.4) = 3 steps
        // of 0.0133 s. For a moment at 0 s there are no steps, so the loop is skipped and nothing
        // is divided by zero.
        const double steps = std::ceil(wait / FRAME_SECONDS);
        for (int step = 0; step < steps; ++step) {
            // The tiny excess makes the sum of the rounded steps lean past the moment and not
            // short of it, where a key at just that time would not be reached yet.
            armature->advanceTime(wait / steps + 1e-8);
            if (backdrop)
                backdrop->advanceTime(wait / steps);
        }
        now = time;

        DrawList& list = row.moments.emplace_back(Moment{time}).list;
        if (backdrop)
            backdrop->flatten(list);
        // The backdrop is flattened first to lie behind, and its quads are left out of the bounds:
        // the view follows the armature alone.
        const std::size_t firstOwn = list.quads.size();
        armature->flatten(list);
        for (const DrawQuad& quad : std::span(list.quads).subspan(firstOwn))
            row.view = row.view.united(boundsOf(quad));
    }
    row.view = viewOf(row.view, sheet);
    return row;
}

/// Zooms the row out until it fits, and wraps it where its moments would be too small side by side.
void fit(Row& row, int width)
{
    const int count = int(row.moments.size());
    // Four moments on stage go two by two, not three and one.
    const int mostColumns = row.view == SCREEN ? (count == 4 ? 2 : 3) : row.view.width > 1200 ? 4 : 12;
    const int lines = (count + mostColumns - 1) / mostColumns;
    // Evens out the lines: 13 narrow moments at up to 12 abreast need 2 lines, which gives 7
    // columns and not 12 with 1 left over.
    row.columns = (count + lines - 1) / lines;
    const double room = double(width) / row.columns - GAP;
    // Never enlarges, and keeps a cell's height within 60% of the width given. `room` can fall
    // below zero with many columns on a narrow page, hence the floor of 1.
    row.zoom = std::min({1.0, std::max(room, 1.0) / row.view.width, width * 0.6 / row.view.height});
}

/// Short rows share a line. Returns the size of all.
Size arrange(std::vector<Row>& rows, int pageWidth)
{
    Size size;
    int x = GAP;
    int y = 0;
    for (Row& row : rows) {
        // The new line starts below the tallest row so far. A first row that is too wide by itself
        // stays at the top, as the height is still 0, and widens the page instead.
        if (x + row.width() > pageWidth) {
            x = GAP;
            y = size.height;
        }
        row.corner = {double(x), double(y)};
        x += row.width();
        size = {std::max(size.width, x), std::max(size.height, y + row.height())};
        x += ROW_GAP;
    }
    return size;
}

DrawList mapped(DrawList list, Point from, double zoom)
{
    // Works on its own copy, so the recorded moment stays as it was. Only the origin is shifted,
    // because the other four numbers are directions; all six are scaled.
    for (DrawQuad& quad : list.quads) {
        quad.originX -= float(from.x);
        quad.originY -= float(from.y);
        for (float* length : {&quad.originX, &quad.originY, &quad.acrossX, &quad.acrossY, &quad.downX, &quad.downY})
            *length *= float(zoom);
    }
    return list;
}

void paint(const Row& row, const ContactSheet& sheet, Picture& picture, host::Rasterizer& rasterizer)
{
    picture.label(row.title, row.corner + Point{0, HEADING - 6}, 15, true);
    const Size cell = row.cell();
    const Point viewCorner{row.view.x, row.view.y};
    for (int index = 0; const Moment& moment : row.moments) {
        const int across = index % row.columns;
        const int down = index / row.columns;
        const Point corner = row.corner + Point{double(across * (cell.width + GAP)),
                                                double(down * (cell.height + CAPTION + GAP) + HEADING)};
        picture.paste(rasterizer.render(mapped(moment.list, viewCorner, row.zoom), cell, Picture::BACKDROP),
                      int(corner.x), int(corner.y));
        picture.label(fmt::format("{:.2f}", moment.time), corner + Point{0, cell.height + CAPTION - 3.0}, 12);

        // Uses the same shift and zoom as `mapped`, so that marks fall on the matching spot of the
        // art.
        const auto onPicture = [&](Point point) { return corner + (point - viewCorner) * row.zoom; };
        if (sheet.isOnStage) {
            for (const double edge : NARROW_SCREEN_EDGES)
                picture.line(onPicture({edge, 0}), onPicture({edge, SCREEN.height}));
        } else if (row.view.contains(sheet.position)) {
            picture.cross(onPicture(sheet.position));
        }
        ++index;
    }
}

} // namespace

Bitmap ContactSheet::render() const
{
    std::vector<Row> rows;
    for (const std::string& name : animations) {
        // Comes before `play`, which takes a null animation to mean the armature as built.
        requireAnimation(*armature, name);
        rows.push_back(play(*this, armature->findAnimation(name)));
    }
    if (animations.empty()) {
        for (const AnimationData& animation : armature->animations)
            rows.push_back(play(*this, &animation));
    }
    if (rows.empty())
        rows.push_back(play(*this, nullptr));

    // A long list of animations goes side by side, so that the picture can be taken in at once.
    Size size;
    // Tries 1, 2 and 3 rows abreast until the page is no higher than 1.2 times its width. The
    // first round has to run, since the size is still empty then; each later one replaces the
    // zoom, columns and corners of the last.
    for (int abreast = 1; abreast == 1 || (abreast <= MOST_ABREAST && size.height > 1.2 * width); ++abreast) {
        // At width 2000 and 2 abreast each row gets (2000 - 6 + 18) / 2 - 18 = 988, and 6 + 988 +
        // 18 + 988 is 2000 again.
        for (Row& row : rows)
            fit(row, (width - GAP + ROW_GAP) / abreast - ROW_GAP);
        size = arrange(rows, width);
    }

    Picture picture(size);
    host::Rasterizer rasterizer;
    for (const Row& row : rows)
        paint(row, *this, picture, rasterizer);
    return picture.finish();
}

std::string describeTiming(const AnimationData& animation)
{
    const std::string length = animation.duration == 0 ? "pose" : fmt::format("{:.4g} s", animation.duration);
    // Playing once goes unmentioned: 1.5 s gives "1.5 s", and with three plays "1.5 s, 3 plays".
    if (animation.playCount == 1)
        return length;
    return length + (animation.playCount == 0 ? ", loop" : fmt::format(", {} plays", animation.playCount));
}

} // namespace lunko::tools
