/*
 * Finds what is visible by walking the stage afresh at each query. forEachVisible() gathers the
 * objects that are not hidden, filters them by type, by the caller's test and by whether they
 * reach the screen, and hands them on with their bounds. The walk follows drawing order, so the
 * lookups for a single thing take the last match. Bounds arrive in stage pixels and are turned
 * into canvas units before they are compared or returned.
 */
#include "tools/drive/Scene.h"

#include "runtime/Runtime.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInput.h"
#include "tools/drive/Words.h"

#include <cmath>

namespace lunko::tools::scene {
namespace {

constexpr Size CANVAS{2048, 1154};

Matrix canvasToPixels()
{
    const Size screen = runtime().stage().size();
    const double scale = double(screen.height) / CANVAS.height;
    // Centres the canvas across the screen, to a whole pixel. At 1280x720 the scale is about 0.624
    // and the canvas 1277.8 pixels wide, so slack is floor(-1.1 + 0.5) = -1 and the canvas starts
    // at pixel 1. At 1024x768 slack is 169, and that many pixels are cut off at the left.
    const double slack = std::floor((CANVAS.width * scale - screen.width) / 2 + 0.5);
    return Matrix::compose({-slack, 0}, {scale, scale});
}

Rect toCanvas(const Rect& pixels)
{
    return canvasToPixels().inverted().value().map(pixels);
}

void collectShown(DisplayObject& object, std::vector<DisplayObject*>& shown)
{
    // Returning here leaves out all that the object contains too. Below, the object goes in before
    // its contents, which gives the drawing order that callers rely on.
    if (object.opacity() <= 0)
        return;
    shown.push_back(&object);
    for (DisplayObject* inner : object.contents())
        collectShown(*inner, shown);
}

/// Calls `visit(object, bounds)` for each visible T that is wanted.
template <class T>
void forEachVisible(auto isWanted, auto visit)
{
    const Stage& stage = runtime().stage();
    std::vector<DisplayObject*> shown;
    // While the renderer is not rendering, only the overlay counts as seen.
    for (const Ref<Sprite>& layer : stage.layers())
        if (runtime().renderer().isRendering() || layer.get() == &stage.overlay())
            collectShown(*layer, shown);

    const Rect screen = screenBounds();
    // With Bone for T, only objects of exactly that type pass the first test, so one of a derived
    // class would be left out. With DisplayObject the test is off, as any type will do.
    for (DisplayObject* each : shown) {
        // Most of a scene is bones, and telling one by its type is far quicker than a failed cast.
        if (!std::is_same_v<T, DisplayObject> && (typeid(*each) == typeid(Bone)) != std::is_same_v<T, Bone>)
            continue;
        if (T* object = dynamic_cast<T*>(each); object && isWanted(*object))
            if (const Rect bounds = boundsOf(*object); !bounds.isEmpty() && bounds.intersects(screen))
                visit(*object, bounds);
    }
}

bool matches(std::string_view name, std::string_view pattern)
{
    name = trimmed(name);
    pattern = trimmed(pattern);
    // "hand*" fits "hand_left", and "*" alone fits any name.
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

bool isNamed(const DisplayObject& object, std::string_view pattern)
{
    if (const auto* bone = dynamic_cast<const Bone*>(&object))
        return matches(bone->name(), pattern);
    const auto* armature = dynamic_cast<const Armature*>(&object);
    return armature && matches(armature->name(), pattern);
}

std::string_view takeLastName(std::string_view& path)
{
    // From "a/b/c" this gives "c" and leaves "a/b". Without a slash, npos + 1 wraps to 0, so the
    // whole path is the name and nothing is left.
    const std::size_t slash = path.rfind('/');
    const std::string_view name = path.substr(slash + 1);
    path = path.substr(0, slash == std::string_view::npos ? 0 : slash);
    return name;
}

bool isAt(const Bone& bone, std::string_view path)
{
    if (!matches(bone.name(), takeLastName(path)))
        return false;
    // Each name goes to the nearest match outward, which leaves the most ancestors for the names
    // still to come. Only a match takes a name off the path, hence the copy in rest: for
    // "arm/hand", a sprite between the two is passed over.
    for (const DisplayObject* outer = bone.parent(); outer && !path.empty(); outer = outer->parent())
        if (std::string_view rest = path; isNamed(*outer, takeLastName(rest)))
            path = rest;
    return path.empty();
}

const std::string* textOf(const DisplayObject& object)
{
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return &field->text();
    const auto* input = dynamic_cast<const TextInput*>(&object);
    return input ? &input->shownText() : nullptr;
}

template <class T>
std::optional<T> lastOf(std::vector<T> list)
{
    return list.empty() ? std::nullopt : std::optional(std::move(list.back()));
}

} // namespace

std::vector<SeenArmature> armatures(std::string_view name, std::string_view animation)
{
    std::vector<SeenArmature> seen;
    forEachVisible<Armature>(
        [&](const Armature& each) {
            return (name.empty() || matches(each.name(), name)) &&
                   (animation.empty() || matches(each.animationName(), animation));
        },
        [&](Armature& each, const Rect& bounds) {
            seen.push_back({each.name(), std::string(each.animationName()), each.isPlaying(), bounds, refTo(&each)});
        });
    return seen;
}

std::optional<SeenArmature> armature(std::string_view name, std::string_view animation)
{
    return lastOf(armatures(name, animation));
}

std::vector<SeenBone> bones(std::string_view path)
{
    std::vector<SeenBone> seen;
    forEachVisible<Bone>([&](const Bone& each) { return isAt(each, path); },
                         [&](Bone& each, const Rect& bounds) {
                             seen.push_back({bounds, refTo(&each)});
                         });
    return seen;
}

std::optional<SeenBone> bone(std::string_view path)
{
    return lastOf(bones(path));
}

std::vector<std::string> texts()
{
    std::vector<std::string> seen;
    forEachVisible<DisplayObject>([](const DisplayObject& each) { return textOf(each) && !textOf(each)->empty(); },
                                  [&](const DisplayObject& each, const Rect&) { seen.push_back(*textOf(each)); });
    return seen;
}

std::vector<DisplayObject*> shownWithin(DisplayObject& object)
{
    // Unlike the queries above, this checks neither whether the object reaches the screen nor
    // whether something around it is hidden.
    std::vector<DisplayObject*> shown;
    collectShown(object, shown);
    return shown;
}

Rect boundsOf(const DisplayObject& object)
{
    return toCanvas(object.stageBounds());
}

Rect screenBounds()
{
    const Size size = runtime().stage().size();
    return toCanvas({0, 0, double(size.width), double(size.height)});
}

Point toPixels(Point point)
{
    return canvasToPixels().map(point);
}

} // namespace lunko::tools::scene
