/*
 * Plays the player and the toy board for an application on a headless host. Before an object is
 * tapped, its middle must lie on the screen and a hit test there must find the object or something
 * inside it. Board actions become calls made from within the event loop, followed by settle() so
 * that their effects are there for the next action. Scene lookups speak design units, while the
 * hit test and the host's taps take stage pixels.
 */
#include "tools/drive/Driver.h"

#include "host/common/extensions/VirtualBoard.h"
#include "runtime/core/EventLoop.h"
#include "runtime/core/TypeName.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextInput.h"

#include <fmt/core.h>

namespace lunko::tools {
namespace {

// Names the nearest bone around the object, itself included, and falls back on the type's name
// when there is none.
std::string describe(const DisplayObject& object)
{
    for (const DisplayObject* around = &object; around; around = around->parent())
        if (const auto* bone = dynamic_cast<const Bone*>(around))
            return fmt::format("the bone \"{}\"", bone->name());
    return "a " + unqualifiedName(typeid(object));
}

/// Why a touch on its middle would not reach the object, if it would not.
std::optional<std::string> obstacleTo(const DisplayObject& object)
{
    if (!scene::screenBounds().contains(scene::boundsOf(object).center()))
        return "its middle is off the screen";
    // The test above compares design units; this one needs stage pixels, hence stageBounds().
    const DisplayObject* hit = runtime().stage().hitTest(object.stageBounds().center());
    if (!hit)
        return "nothing takes a touch at its middle";
    if (!object.contains(*hit))
        return describe(*hit) + " takes the touch";
    return std::nullopt;
}

Ref<TextInput> findInput(std::string_view bonePath)
{
    Ref<TextInput> topmost;
    // Both lists are in drawing order, so the last input found is the one on top.
    for (const scene::SeenBone& bone : scene::bones(bonePath))
        for (DisplayObject* object : scene::shownWithin(*bone.object))
            if (auto* input = dynamic_cast<TextInput*>(object))
                topmost = refTo(input);
    return topmost;
}

} // namespace

Driver::Driver(host::HeadlessHost& host, const ApplicationFactory& makeApplication) : _host(host)
{
    runtime().loop().dispatch([&] { _application = makeApplication(); });
    _host.settle();
}

void Driver::tap(std::string_view bonePath)
{
    const std::optional<scene::SeenBone> bone = scene::bone(bonePath);
    if (!bone)
        throw DriverError(fmt::format("no bone \"{}\" is visible", bonePath));
    tapMiddle(*bone->object, bonePath);
}

bool Driver::canTap(std::string_view bonePath) const
{
    const std::optional<scene::SeenBone> bone = scene::bone(bonePath);
    return bone && !obstacleTo(*bone->object);
}

void Driver::touch(Point point)
{
    // Half a unit of tolerance admits whole numbers just past the edge: on a 1280x720 screen the
    // left edge lies near -1.6, so -2 passes and -3 does not.
    if (!scene::screenBounds().inflated(0.5, 0.5).contains(point))
        throw DriverError(fmt::format("{}, {} is off the screen", point.x, point.y));
    _host.tap(scene::toPixels(point));
}

void Driver::type(std::string_view bonePath, std::string_view text)
{
    const Ref<TextInput> input = findInput(bonePath);
    if (!input)
        throw DriverError(fmt::format("no text input is visible within a bone \"{}\"", bonePath));
    tapMiddle(*input, bonePath);

    Stage& stage = runtime().stage();
    stage.pressKey(EditKey::End);
    // The keys go to the stage and not to the input, so the tap above must come first. The length
    // is read once, before the first Backspace, so the loop ends whatever the keys do.
    for (std::size_t left = input->text().size(); left > 0; --left)
        stage.pressKey(EditKey::Backspace);
    stage.typeText(text);
    _host.settle();
}

void Driver::place(std::string_view figure, std::string_view location)
{
    sendLine(hotspotLine(figure, location, true));
}

void Driver::lift(std::string_view figure, std::string_view location)
{
    sendLine(hotspotLine(figure, location, false));
}

void Driver::press()
{
    // Each call settles, so the application sees the button go down before it comes up.
    sendLine("Button,0");
    sendLine("Button,1");
}

void Driver::sendLine(const std::string& line)
{
    runtime().loop().dispatch([&] { _host.extensions().board().sendLine(line); });
    _host.settle();
}

void Driver::setBoardOn(bool isOn)
{
    runtime().loop().dispatch([&] { _host.extensions().board().setOn(isOn); });
    _host.settle();
}

Driver::Stats Driver::stats()
{
    // Both figures are totals for the whole process, taken after pending work has run.
    _host.settle();
    return {Object::count(), Texture::totalBytes()};
}

std::string Driver::hotspotLine(std::string_view figure, std::string_view location, bool isAttached) const
{
    // Names can be checked only once the board has hotspots; until then any pass. Placing "cat" on
    // "house" gives "Hotspot,house,cat,1", location first, and lifting it ends the line in 0.
    if (const auto& hotspots = _host.extensions().board().hotspots()) {
        if (!hotspots->locations.contains(location))
            throw DriverError(fmt::format("the board has no location \"{}\"", location));
        if (!hotspots->figures.contains(figure))
            throw DriverError(fmt::format("the board has no figure \"{}\"", figure));
    }
    return fmt::format("Hotspot,{},{},{}", location, figure, isAttached ? 1 : 0);
}

void Driver::tapMiddle(const DisplayObject& object, std::string_view name)
{
    if (const std::optional<std::string> obstacle = obstacleTo(object))
        throw DriverError(fmt::format("cannot tap \"{}\": {}", name, *obstacle));
    _host.tap(object.stageBounds().center());
}

} // namespace lunko::tools
