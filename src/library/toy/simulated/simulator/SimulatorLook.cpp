/*
 * Looks up pictures in one sheet and makes centred text fields. Both lookups go through
 * drawings(), and differ in how they treat a missing id.
 */
#include "library/toy/simulated/simulator/SimulatorLook.h"

#include "runtime/Runtime.h"
#include "runtime/armature/PackFile.h"

namespace lunko::simulator_look {
namespace {

// drawings() hands out a reference into the sheet, which this pointer keeps alive.
struct SimulatorSheet {
    std::shared_ptr<const Sheet> sheet = runtime().packs().sheet("simulator/simulator");
};

const auto& drawings()
{
    return runtime().perRun<SimulatorSheet>().sheet->drawings;
}

} // namespace

Drawing drawing(std::string_view id)
{
    return drawings().at(std::string(id));
}

std::optional<Drawing> icon(std::string_view alias)
{
    // The alias "cat" is looked up as "icon_cat". A missing icon is an ordinary result here,
    // whereas at() in drawing() throws.
    const auto found = drawings().find("icon_" + std::string(alias));
    return found == drawings().end() ? std::nullopt : std::optional(found->second);
}

Ref<TextField> label(const Rect& area, std::string text, double size, Color color)
{
    const TextFormat format{.font = "Rokkitt-Bold", .size = size, .color = color, .align = TextAlign::Center};
    const auto field =
        make<TextField>(area.width, area.height, std::move(text), format, TextField::VerticalAlign::Center);
    field->setPosition(area.x, area.y);
    return field;
}

} // namespace lunko::simulator_look
