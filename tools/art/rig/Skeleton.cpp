/*
 * Builds the bones of an armature from nested statements, then writes them out as a flat list in
 * which a parent stands before its children. read() adds or finds a bone, lets an OptionReader
 * apply the options one by one and then check them together, and reads the nested statements with
 * this bone as their parent. Bones keep the index they were stored under, while _order alone says
 * which bones of one parent come first; writeTo() turns both into final places. Mistakes in
 * options and nested statements go to the Diagnostics, so reading carries on after them.
 */
#include "tools/art/rig/Skeleton.h"

#include "tools/common/Outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace lunko::tools {

namespace {

Color parseColor(std::string_view text)
{
    // The short form doubles each digit, so '#f80' becomes '#ff8800'. The second call checks the
    // digits.
    if (text.size() == 4 && text[0] == '#')
        return parseColor(fmt::format("#{0}{0}{1}{1}{2}{2}", text[1], text[2], text[3]));
    // Only six hex digits get past this, so std::stoul below can neither fail nor give more than
    // 0xFFFFFF.
    if (text.size() != 7 || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != text.npos)
        throw Mistake(fmt::format("'{}' is not a colour: write #rrggbb", text));
    return Color(std::stoul(std::string(text.substr(1)), nullptr, 16));
}

Rect parseRect(std::string_view text, std::string_view form)
{
    const std::vector<double> numbers = parseNumbers(text, 4, 4, form);
    if (numbers[2] < 0 || numbers[3] < 0)
        throw Mistake("a width or a height cannot be negative");
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

Color multiply(Color first, Color second)
{
    Color product = 0;
    // Each of the three 8-bit channels is multiplied as a fraction of 255 and rounded down: 0x80
    // by 0x80 is 16384 / 255 = 64, or 0x40. A channel of 0xFF leaves the other colour's channel as
    // it was.
    for (int shift = 0; shift < 24; shift += 8)
        product |= (first >> shift & 0xFF) * (second >> shift & 0xFF) / 255 << shift;
    return product;
}

DisplayData unseen(const Rect& area)
{
    return {.drawing = {.frame = area}, .isPainted = false};
}

} // namespace

/// Applies the options of one statement to its bone.
class Skeleton::OptionReader {
public:
    // The reference to the bone holds only until another bone is added, since _bones may then move
    // its contents. read() is done with its reader before it comes to the nested statements.
    OptionReader(Skeleton& skeleton, std::size_t index, const Origin& origin, DisplaySource& source)
        : _skeleton(skeleton), _index(index), _bone(skeleton._bones[index]), _origin(origin), _source(source)
    {}

    void apply(const Word& option)
    {
        static constexpr std::pair<std::string_view, void (OptionReader::*)(const Word&)> OPTIONS[] = {
            {"draw", &OptionReader::draw},     {"armature", &OptionReader::armature},
            {"play", &OptionReader::play},     {"rect", &OptionReader::rect},
            {"area", &OptionReader::area},     {"at", &OptionReader::at},
            {"rotate", &OptionReader::rotate}, {"scale", &OptionReader::scale},
            {"alpha", &OptionReader::alpha},   {"hidden", &OptionReader::hidden},
            {"tint", &OptionReader::tint},     {"untouchable", &OptionReader::untouchable},
            {"in", &OptionReader::in},         {"before", &OptionReader::before},
        };
        const auto handler = lookUp(OPTIONS, option.key(), "bone option");
        const bool isSwitch = option.key() == "hidden" || option.key() == "untouchable";
        // A switch must have no value and any other option must have one, so the two flags being
        // equal is the mistake: 'hidden=1' gives true and true, a bare 'alpha' false and false.
        if (isSwitch == option.value().has_value())
            throw Mistake(fmt::format("write {}{}", option.key(), isSwitch ? " by itself" : "=VALUE, without blanks"));
        (this->*handler)({std::string(option.value().value_or("")), option.isSubstituted});
    }

    /// Checks what only all the options together tell.
    void finish()
    {
        std::string& animation = _bone.data.childAnimation;
        // A 'change' that swaps an armature for drawings would otherwise keep the old animation
        // and fail below, though its author wrote no play=. If the new displays include an
        // armature, the old animation stays and is checked against it.
        if (_hasNewDisplays && !_hasNewAnimation && !showsArmature())
            animation.clear();
        if (animation.empty())
            return;
        if (!showsArmature())
            throw Mistake("play= needs an armature= to play on");
        // The bone has one animation name for all its displays, so each armature among them must
        // know it.
        for (const DisplayData& display : _bone.data.displays) {
            if (display.armature)
                requireAnimation(*display.armature, animation);
        }
    }

private:
    void draw(const Word& value)
    {
        // 'none' still takes up a place in the list, which keeps displayNames and displays in
        // step.
        for (const std::string& name : splitAt(value.text, '|')) {
            show(name, name == "none" ? unseen({})
                                      : DisplayData{.drawing = _source.drawing({name, value.isSubstituted}, _origin)});
        }
    }

    void armature(const Word& value)
    {
        for (const std::string& name : splitAt(value.text, '|'))
            show(name, name == "none" ? unseen({}) : DisplayData{.armature = _source.armature(name)});
    }

    void rect(const Word& value)
    {
        // The colour follows the last comma: '0,0,10,20,#f00' splits into '0,0,10,20' and '#f00'.
        // With no comma the whole text goes to parseRect, which throws for want of four numbers
        // before the colour is looked at.
        const std::size_t comma = value.text.rfind(',');
        const Rect frame = parseRect(value.text.substr(0, comma), "x,y,w,h and then #rrggbb");
        show("rect", {.drawing = {.frame = frame}, .tint = parseColor(value.text.substr(comma + 1))});
    }

    void play(const Word& value)
    {
        _bone.data.childAnimation = value.text;
        _hasNewAnimation = true;
    }

    void at(const Word& value)
    {
        const std::vector<double> position = parseNumbers(value.text, 2, 2, "x,y");
        _bone.data.rest.x = float(position[0]);
        _bone.data.rest.y = float(position[1]);
    }

    void scale(const Word& value)
    {
        const std::vector<double> factors = parseNumbers(value.text, 1, 2, "s or sx,sy");
        // With a single number front and back are the same element, so 'scale=2' sets both
        // directions.
        _bone.data.rest.scaleX = float(factors.front());
        _bone.data.rest.scaleY = float(factors.back());
    }

    void area(const Word& value) { _bone.area = parseRect(value.text, "x,y,w,h"); }
    void rotate(const Word& value) { _bone.data.rest.rotation = float(parseNumber(value.text)); }
    void alpha(const Word& value) { _bone.data.rest.alpha = float(std::clamp(parseNumber(value.text), 0.0, 1.0)); }
    void hidden(const Word&) { _bone.data.rest.alpha = 0; }
    void tint(const Word& value) { _bone.tint = parseColor(value.text); }
    void untouchable(const Word&) { _bone.data.isTouchable = false; }
    // With nothing to stand before, the bone becomes the last of its new parent's bones.
    void in(const Word& value) { _skeleton.move(_index, int(_skeleton.indexOf(value.text)), std::nullopt); }

    void before(const Word& value)
    {
        // The bone joins the parent of the other one, as order only has a meaning among bones of
        // one parent.
        const std::size_t other = _skeleton.indexOf(value.text);
        _skeleton.move(_index, _skeleton[other].data.parent, other);
    }

    void show(const std::string& name, DisplayData display)
    {
        // The first display in a statement replaces the bone's earlier ones and files their names
        // away; further ones are added to it. So 'draw=a|b rect=...' leaves three displays.
        if (!std::exchange(_hasNewDisplays, true)) {
            _bone.formerNames.push_back(std::exchange(_bone.displayNames, {}));
            _bone.data.displays.clear();
        }
        _bone.displayNames.push_back(name);
        _bone.data.displays.push_back(std::move(display));
    }

    bool showsArmature() const
    {
        return std::ranges::any_of(_bone.data.displays, [](const DisplayData& shown) { return !!shown.armature; });
    }

    Skeleton& _skeleton;
    std::size_t _index;
    Bone& _bone;
    const Origin& _origin;
    DisplaySource& _source;
    bool _hasNewDisplays = false;
    bool _hasNewAnimation = false;
};

void Skeleton::read(const Statement& statement, DisplaySource& source, Diagnostics& diagnostics, int parent)
{
    const std::string& keyword = statement.keyword();
    if (keyword != "bone" && keyword != "change") {
        throw Mistake(
            keyword == "animation"
                ? "an animation belongs directly in its armature, not in a bone"
                : fmt::format("'{}' is not 'bone', 'change' or 'animation'; a track belongs in an animation", keyword));
    }
    // 'change' leaves the bone under the parent it has, even when the statement is nested in
    // another bone; only 'in' and 'before' move it.
    const std::size_t index = keyword == "bone" ? add(statement, parent) : indexOf(statement.name());

    OptionReader reader(*this, index, statement.origin, source);
    // Each option is tried on its own, so one bad option does not hide the next. A mistake stays
    // marked on the bone through later changes.
    for (const Word& option : statement.options())
        _bones[index].hasMistake |= !diagnostics.attempt(statement.origin, [&] { reader.apply(option); });
    if (!_bones[index].hasMistake)
        diagnostics.attempt(statement.origin, [&] { reader.finish(); });

    for (const Statement& child : statement.children)
        diagnostics.attempt(child.origin, [&] { read(child, source, diagnostics, int(index)); });
}

std::size_t Skeleton::indexOf(std::string_view name) const
{
    const auto found = _indices.find(name);
    // lookUp is called here only for its failure, which names the bone and suggests a similar one.
    return found != _indices.end() ? found->second : lookUp(_indices, name, "bone");
}

std::vector<std::size_t> Skeleton::writeTo(ArmatureData& armature) const
{
    std::vector<std::size_t> places(_bones.size());
    write(-1, armature, places);
    return places;
}

std::size_t Skeleton::add(const Statement& statement, int parent)
{
    // A bone called '_' is stored without a name and left out of _indices, so there can be many of
    // them and no statement can refer to one.
    const std::string name = statement.name() == "_" ? "" : statement.name();
    if (has(name)) {
        throw Mistake(fmt::format("there is a bone '{}' already, from {}; 'change' alters one", name,
                                  _bones[indexOf(name)].origin.describe()));
    }
    const std::size_t index = _bones.size();
    _bones.push_back({{name, parent}, statement.origin});
    _order.push_back(index);
    if (!name.empty())
        _indices.emplace(name, index);
    return index;
}

void Skeleton::move(std::size_t bone, int parent, std::optional<std::size_t> before)
{
    // Climbs from the new position to the root. If a holds b, putting a in b passes b and then a,
    // and is refused; such a loop would hang from no root, and write() would not reach it.
    // Starting at the bone in 'before' also refuses a bone placed before itself.
    for (int above = before ? int(*before) : parent; above >= 0; above = _bones[above].data.parent) {
        if (above == int(bone))
            throw Mistake("a bone cannot be placed by itself or by a bone that it holds");
    }
    _bones[bone].data.parent = parent;
    // The bone is taken out before the position is searched for, as erasing shifts the later
    // entries. With order 0, 1, 2, moving 2 before 0 gives 2, 0, 1.
    std::erase(_order, bone);
    _order.insert(before ? std::ranges::find(_order, *before) : _order.end(), bone);
}

void Skeleton::write(int parent, ArmatureData& armature, std::vector<std::size_t>& places) const
{
    for (const std::size_t index : _order) {
        const Bone& bone = _bones[index];
        if (bone.data.parent != parent)
            continue;
        // Set before the bone's children are written, because they read it to find their parent's
        // place.
        places[index] = armature.bones.size();
        BoneData& data = armature.bones.emplace_back(bone.data);
        data.parent = parent < 0 ? -1 : int(places[parent]);
        // The tint is worked into the bone's own displays only; bones beneath it keep their own
        // colours.
        for (DisplayData& display : data.displays)
            display.tint = multiply(display.tint, bone.tint);

        // An area becomes the display of a bone that has none. Otherwise it gets an extra bone
        // right behind this one, which shifts the later places: with this bone at 0 and its area
        // at 1, the first child lands at 2.
        if (bone.area && data.displays.empty())
            data.displays.push_back(unseen(*bone.area));
        else if (bone.area)
            armature.bones.push_back({.parent = int(places[index]), .displays = {unseen(*bone.area)}});
        write(int(index), armature, places);
    }
}

std::vector<double> parseNumbers(std::string_view text, std::size_t least, std::size_t most, std::string_view form)
{
    const std::vector<std::string> parts = splitAt(text, ',');
    if (parts.size() < least || parts.size() > most)
        throw Mistake(fmt::format("'{}' should be {}", text, form));
    std::vector<double> numbers;
    std::ranges::transform(parts, std::back_inserter(numbers), parseNumber);
    return numbers;
}

void requireAnimation(const ArmatureData& armature, std::string_view name)
{
    if (armature.findAnimation(name))
        return;
    std::vector<std::string> known;
    std::ranges::transform(armature.animations, std::back_inserter(known), &AnimationData::name);
    throw Mistake(fmt::format("armature '{}' has no animation '{}'{}", armature.name, name, suggestion(name, known)));
}

} // namespace lunko::tools
