/*
 * Turns an `ArmaturePack` into bytes and back, and loads packs and sheets from a package
 * directory. The encoder lists nested armatures ahead of those that nest them, then refers to
 * sheets, armatures and bones by index. A textured drawing is stored as a sheet index and an id,
 * so a pack holds no pixels. The decoder reads fields in the order in which the encoder writes
 * them, so a change to one needs the same change to the other. `PackReader` lends its own `sheet`
 * to the decoder, which fetches the sheets before it reads an armature.
 */
#include "runtime/armature/PackFile.h"

#include "runtime/armature/BinaryFormat.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace lunko {

namespace {

// A pack is its sheets' names, then its armatures, each after those that it nests, then which of them have a name
// to be built by.
constexpr std::string_view SIGNATURE = "LunkoPack1";

// Stored as its number, so the order is part of the file layout. `readDisplay` takes `Area` for
// the largest value, so it has to stay last.
enum class DisplayKind { Armature, Drawing, Rectangle, Area };

class PackEncoder {
public:
    explicit PackEncoder(const ArmaturePack& pack) : _pack(pack) {}

    std::string encode()
    {
        writeList(_pack.sheets, [this](const auto& sheet) { _out.text(sheet.first); });
        // Has to be finished before any armature is written, as `indexOf` answers from this list.
        for (const auto& armature : _pack.armatures)
            collect(*armature);
        writeList(_armatures, [this](const ArmatureData* armature) { write(*armature); });
        writeList(_pack.armatures, [this](const auto& armature) { _out.whole(indexOf(*armature)); });
        return _out.bytes();
    }

private:
    std::size_t indexOf(const ArmatureData& armature) const
    {
        // Compares addresses, not contents. An armature that is not listed gives
        // `_armatures.size()`, which `collect` relies on.
        return std::ranges::find(_armatures, &armature) - _armatures.begin();
    }

    // Lists an armature after all that it nests, and only once. If A shows B and B shows C, the
    // list is C, B, A, and A refers to B as 1. The nesting must have no cycle, because an armature
    // is listed only when its displays have been walked.
    void collect(const ArmatureData& armature)
    {
        if (indexOf(armature) < _armatures.size())
            return;
        for (const BoneData& bone : armature.bones) {
            for (const DisplayData& display : bone.displays) {
                if (display.armature)
                    collect(*display.armature);
            }
        }
        _armatures.push_back(&armature);
    }

    void writeList(const auto& items, const auto& writeItem)
    {
        _out.whole(items.size());
        std::ranges::for_each(items, writeItem);
    }

    template <typename T>
    void write(const std::vector<T>& items)
    {
        writeList(items, [this](const T& item) { write(item); });
    }

    void write(const ArmatureData& armature)
    {
        _out.text(armature.name);
        write(armature.bones);
        write(armature.animations);
        _out.text(armature.startAnimation);
    }

    void write(const BoneData& bone)
    {
        const Pose& rest = bone.rest;
        _out.text(bone.name);
        // Whole numbers have no sign, so the parent is stored one higher: -1, for no parent,
        // becomes 0, and bone 2 becomes 3.
        _out.whole(bone.parent + 1);
        for (const float value : {rest.x, rest.y, rest.rotation, rest.scaleX, rest.scaleY, rest.alpha})
            _out.real(value);
        _out.whole(bone.isTouchable);
        write(bone.displays);
        _out.text(bone.childAnimation);
    }

    void write(const DisplayData& display)
    {
        _out.whole(display.tint);
        // `isPainted` is stored only through the last two kinds; the decoder sets it for armatures
        // and drawings.
        if (display.armature) {
            _out.whole(std::size_t(DisplayKind::Armature));
            _out.whole(indexOf(*display.armature));
        } else if (display.drawing.texture) {
            _out.whole(std::size_t(DisplayKind::Drawing));
            write(display.drawing);
        } else {
            _out.whole(std::size_t(display.isPainted ? DisplayKind::Rectangle : DisplayKind::Area));
            _out.rect(display.drawing.frame);
        }
    }

    void write(const Drawing& drawing)
    {
        // Counts through the map in the order in which `encode` wrote the sheet names, so the
        // index fits the decoder's `_sheets`. If two ids share a texture and the same part of it,
        // the first one found is stored.
        std::size_t index = 0;
        for (const auto& [name, sheet] : _pack.sheets) {
            for (const auto& [id, candidate] : sheet->drawings) {
                if (candidate.texture == drawing.texture && candidate.uv == drawing.uv) {
                    _out.whole(index);
                    _out.text(id);
                    return;
                }
            }
            ++index;
        }
        throw std::logic_error("A pack shows a drawing that none of its sheets has");
    }

    void write(const AnimationData& animation)
    {
        _out.text(animation.name);
        _out.real(animation.duration);
        _out.whole(animation.playCount);
        _out.real(animation.blend);
        write(animation.tracks);
        write(animation.cues);
    }

    void write(const Track& track)
    {
        _out.whole(track.bone);
        _out.whole(std::size_t(track.property));
        write(track.keys);
    }

    void write(const Key& key)
    {
        _out.real(key.time);
        _out.real(key.value);
        _out.whole(std::size_t(key.ease));
    }

    void write(const Cue& cue)
    {
        _out.real(cue.time);
        _out.whole(cue.bone);
        _out.text(cue.animation);
    }

    const ArmaturePack& _pack;
    BinaryWriter _out{SIGNATURE};
    std::vector<const ArmatureData*> _armatures;
};

class PackDecoder {
public:
    PackDecoder(std::string_view bytes, std::string_view fileName) : _in(bytes, SIGNATURE, fileName) {}

    ArmaturePack decode(const SheetSource& source)
    {
        ArmaturePack pack;
        for (const std::string& name : readList([this] { return readText(); })) {
            _sheets.push_back(source(name));
            pack.sheets.emplace(name, _sheets.back());
        }
        // Appended one by one, not through `readList`, since an armature being read looks up those
        // that it nests in `_armatures`. Only earlier ones are there, so what is decoded cannot
        // nest in a circle.
        for (std::size_t left = _in.count(); left > 0; --left)
            _armatures.push_back(std::make_shared<const ArmatureData>(readArmature()));
        pack.armatures = readList([this] { return _armatures[_in.below(_armatures.size())]; });
        _in.expectEnd();
        return pack;
    }

private:
    template <typename Read>
    std::vector<std::invoke_result_t<Read>> readList(const Read& readItem)
    {
        std::vector<std::invoke_result_t<Read>> items;
        for (std::size_t left = _in.count(); left > 0; --left)
            items.push_back(readItem());
        items.shrink_to_fit();
        return items;
    }

    template <typename Enum>
    Enum readEnum(Enum last)
    {
        // `below` excludes its limit, hence the added 1: `Area` is 3, so 0 to 3 pass.
        return Enum(_in.below(std::size_t(last) + 1));
    }

    std::string readText() { return std::string(_in.text()); }

    float readSeconds()
    {
        const float seconds = _in.real();
        _in.require(seconds >= 0, "a time is negative");
        return seconds;
    }

    ArmatureData readArmature()
    {
        ArmatureData armature{readText()};
        std::size_t earlierBones = 0;
        armature.bones = readList([&] { return readBone(earlierBones++); });
        armature.animations = readList([&] { return readAnimation(armature.bones); });
        armature.startAnimation = readText();
        return armature;
    }

    BoneData readBone(std::size_t earlierBones)
    {
        // Values in braces are evaluated from left to right, which keeps the reads in file order.
        // A parent must come before its children: the first bone can only get 0 - 1 = -1, and the
        // bone at index 3 can get -1 to 2.
        return {.name = readText(),
                .parent = int(_in.below(earlierBones + 1)) - 1,
                .rest = {_in.real(), _in.real(), _in.real(), _in.real(), _in.real(), _in.real()},
                .isTouchable = _in.flag(),
                .displays = readList([this] { return readDisplay(); }),
                .childAnimation = readText()};
    }

    DisplayData readDisplay()
    {
        DisplayData display{.tint = Color(_in.below(WHITE + 1))};
        const DisplayKind kind = readEnum(DisplayKind::Area);
        display.isPainted = kind != DisplayKind::Area;
        // For the first armature in the file the limit is 0, which no number is below, so it
        // cannot nest another.
        if (kind == DisplayKind::Armature)
            display.armature = _armatures[_in.below(_armatures.size())];
        else if (kind == DisplayKind::Drawing)
            display.drawing = readDrawing();
        else
            display.drawing.frame = _in.rect();
        return display;
    }

    Drawing readDrawing()
    {
        const Sheet& sheet = *_sheets[_in.below(_sheets.size())];
        const std::string_view id = _in.text();
        const auto found = sheet.drawings.find(id);
        // Tested outside `require`, so that the message is built only when the drawing is missing.
        if (found == sheet.drawings.end())
            _in.require(false, fmt::format("its sheets have no drawing '{}'", id));
        return found->second;
    }

    AnimationData readAnimation(const std::vector<BoneData>& bones)
    {
        const auto readCue = [&] { return Cue{readSeconds(), _in.below(bones.size()), readText()}; };
        return {.name = readText(),
                .duration = readSeconds(),
                .playCount = int(_in.below(std::numeric_limits<int>::max())),
                .blend = readSeconds(),
                .tracks = readList([&] { return readTrack(bones); }),
                .cues = readList(readCue)};
    }

    Track readTrack(const std::vector<BoneData>& bones)
    {
        const auto readKey = [this] { return Key{readSeconds(), _in.real(), readEnum(Ease::Hold)}; };
        Track track{_in.below(bones.size()), readEnum(Track::Property::Show), readList(readKey)};
        _in.require(!track.keys.empty() && std::ranges::is_sorted(track.keys, {}, &Key::time),
                    "the keys of a track are missing or out of order");
        if (track.property == Track::Property::Show) {
            // The value is a display's index, or -1 for nothing. A bone with two displays allows
            // -1, 0 and 1, but not 0.5 or 2. Only `Hold` passes, since a value in between two
            // indices names no display.
            const auto displayCount = float(bones[track.bone].displays.size());
            for (const Key& key : track.keys) {
                _in.require(key.ease == Ease::Hold && key.value == std::floor(key.value) && key.value >= -1 &&
                                key.value < displayCount,
                            "a track shows what its bone does not have");
            }
        }
        return track;
    }

    BinaryReader _in;
    std::vector<std::shared_ptr<const Sheet>> _sheets;
    std::vector<std::shared_ptr<const ArmatureData>> _armatures;
};

} // namespace

std::string encodePack(const ArmaturePack& pack)
{
    return PackEncoder(pack).encode();
}

ArmaturePack decodePack(std::string_view bytes, std::string_view fileName, const SheetSource& sheets)
{
    return PackDecoder(bytes, fileName).decode(sheets);
}

PackReader::PackReader(std::string packageDirectory) : _packageDirectory(std::move(packageDirectory)) {}

ArmaturePack PackReader::read(std::string_view name)
{
    const std::string fileName = fmt::format("{}{}", name, PACK_EXTENSION);
    // The bytes are a temporary that lives until `decodePack` returns, which is long enough
    // because the decoder copies each text that it keeps.
    return decodePack(contentsOf(fileName), fileName, [this](std::string_view sheetName) { return sheet(sheetName); });
}

std::shared_ptr<const Sheet> PackReader::sheet(std::string_view name)
{
    // The entry stays when its sheet has gone, so `pages` can still give back textures that are in
    // use. If decoding throws, the weak pointer stays empty and the next call tries again.
    KnownSheet& known = _sheets[std::string(name)];
    std::shared_ptr<const Sheet> sheet = known.sheet.lock();
    if (!sheet) {
        const std::string fileName = fmt::format("{}{}", name, SheetFile::EXTENSION);
        // The local strong pointer is set first; with nothing but the weak one in `known`, the new
        // sheet would die at once.
        known.sheet = sheet = makeSheet(SheetFile::decode(contentsOf(fileName), fileName), known.pages);
    }
    return sheet;
}

std::string PackReader::contentsOf(const std::string& fileName) const
{
    // Binary mode keeps Windows from changing line ends inside the data.
    const std::ifstream file(_packageDirectory + '/' + fileName, std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("{} is not in the package {}", fileName, _packageDirectory));
    std::ostringstream contents;
    contents << file.rdbuf();
    return std::move(contents).str();
}

} // namespace lunko
