/*
 * Reads packs into a list in later events, and searches that list by name. Armatures take a share
 * of their rig's data, so they stay whole when the list is cleared.
 */
#include "runtime/armature/ArmatureFactory.h"

#include "runtime/Runtime.h"
#include "runtime/armature/PackFile.h"
#include "runtime/core/EventLoop.h"

namespace lunko {

void ArmatureFactory::parse(std::string packName, Handler<> onParsed)
{
    runtime().loop().post({this, [this, packName = std::move(packName), onParsed = std::move(onParsed)] {
                               // The read is an event of its own, so that its failure ends there
                               // and `onParsed` still runs.
                               runtime().loop().dispatch([&] {
                                   _packs.push_back(std::make_shared<ArmaturePack>(runtime().packs().read(packName)));
                               });
                               onParsed();
                           }});
}

Ref<Armature> ArmatureFactory::buildArmature(std::string_view name) const
{
    // Newest pack first, so a later pack overrides an earlier one.
    for (auto pack = _packs.rbegin(); pack != _packs.rend(); ++pack)
        for (const auto& data : (*pack)->armatures)
            if (data->name == name)
                return make<Armature>(data);
    return nullptr;
}

std::optional<Drawing> ArmatureFactory::findDrawing(std::string_view name, std::string_view sheetName) const
{
    // Oldest pack first, unlike `buildArmature`: here the earliest match holds.
    for (const auto& pack : _packs)
        for (const auto& [candidate, sheet] : pack->sheets)
            if (sheetName.empty() || candidate == sheetName)
                if (const auto found = sheet->drawings.find(name); found != sheet->drawings.end())
                    return found->second;
    return std::nullopt;
}

void ArmatureFactory::onDestroy()
{
    _packs.clear();
}

} // namespace lunko
