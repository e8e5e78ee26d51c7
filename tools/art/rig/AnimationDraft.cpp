/*
 * Reads animations as written and compiles them into the tracks and cues of `AnimationData`.
 * `read` collects options and lines, and takes over the lines of an extended animation with their
 * generation raised; bones are still names at that point. `compile` looks the names up in one
 * skeleton, gathers keys as `Segment`s for each bone and property, drops inherited segments that
 * are overridden, and joins the rest. The work is cut into pieces that run through
 * `Diagnostics::attempt`, each with the origin of its statement, so a mistake is tied to the line
 * it came from.
 */
#include "tools/art/rig/AnimationDraft.h"

#include "tools/common/Outline.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {

namespace {

/// Lines that meet within this time are taken to follow one another.
constexpr float MEETING = 2e-3F;

float parseSeconds(std::string_view text)
{
    const double seconds = parseNumber(text);
    if (seconds < 0)
        throw Mistake(fmt::format("{} seconds are too few", text));
    return float(seconds);
}

void inherit(AnimationDraft& draft, std::string_view baseName, const std::vector<AnimationDraft>& earlier)
{
    std::vector<std::pair<std::string_view, const AnimationDraft*>> known;
    known.reserve(earlier.size());
    for (const AnimationDraft& animation : earlier)
        known.emplace_back(animation.name, &animation);
    const AnimationDraft& base = *lookUp(known, baseName, "earlier animation");
    // A base with no duration of its own hands on the least duration it got, so the value travels
    // down a chain of extensions. Play count and blend are not taken over.
    draft.leastDuration = base.duration.value_or(base.leastDuration);
    // The parsed lines are shared, not copied. The generation counts the distance: 0 for own
    // lines, 1 for those of the base, 2 for those of the base's base.
    for (const auto& [line, generation] : base.entries)
        draft.entries.push_back({line, generation + 1});
}

void applyOption(AnimationDraft& draft, const Word& option, const std::vector<AnimationDraft>& earlier)
{
    const std::optional<std::string_view> value = option.value();
    if (option.text == "loop") {
        draft.playCount = 0;
    } else if (value && option.key() == "plays") {
        draft.playCount = int(parseNumber(*value));
        // Checked after the fraction is cut off, so 0.5 becomes 0 and is refused. 0 is how `loop`
        // is stored.
        if (draft.playCount < 1)
            throw Mistake("plays= is 1 or more; 'loop' plays without end");
    } else if (value && option.key() == "blend") {
        draft.blend = parseSeconds(*value);
    } else if (value && option.key() == "extends") {
        inherit(draft, *value, earlier);
    } else if (toNumber(option.text)) {
        draft.duration = parseSeconds(option.text);
    } else {
        throw Mistake(fmt::format("'{}' is none of SECONDS, loop, plays=N, blend=SECONDS, extends=NAME", option.text));
    }
}

std::vector<std::size_t> bonesOf(const TrackLine& line, const Skeleton& skeleton)
{
    const std::string& names = line.statement->keyword();
    std::vector<std::size_t> bones;
    // The whole word is tried as one bone first, so a bone with a comma in its name can still be
    // reached; otherwise "a,b" stands for two bones.
    for (const std::string& name : skeleton.has(names) ? std::vector{names} : splitAt(names, ','))
        bones.push_back(skeleton.indexOf(name));
    return bones;
}

/// A display answers to its name as written, and to what follows the sheet's or the folder's name in it.
std::optional<std::size_t> findDisplay(const std::vector<std::string>& names, std::string_view wanted)
{
    auto found = std::ranges::find(names, wanted);
    if (found == names.end()) {
        // Both "arm" and "hero#arm" find "hero#left/arm", since the names are cut after their last
        // '#' or '/'. Without a '#' in `wanted`, `find` gives npos, and npos + 1 wraps to 0, which
        // keeps the whole text. The first match wins.
        found = std::ranges::find(names, wanted.substr(wanted.find('#') + 1),
                                  [](std::string_view name) { return name.substr(name.find_last_of("#/") + 1); });
    }
    return found == names.end() ? std::nullopt : std::optional(found - names.begin());
}

float displayIndex(const Skeleton::Bone& bone, const std::string& name)
{
    // -1 stands for showing nothing. A bone already marked as mistaken gets it for any name, so
    // that one mistake does not bring a second about its displays.
    if (name == "none" || bone.hasMistake)
        return -1;
    if (const auto index = findDisplay(bone.displayNames, name))
        return float(*index);
    if (name == "area" && bone.area && bone.displayNames.empty())
        return 0;
    // A former name counts by its place in the former list, capped at the last display there is
    // now: place 3 on a bone with 2 displays gives 1.
    for (const std::vector<std::string>& names : bone.formerNames) {
        if (const auto index = findDisplay(names, name))
            return float(std::min(*index, bone.displayNames.size() - 1));
    }
    std::vector<std::string> known{"none"};
    for (const std::string& written : bone.displayNames)
        known.push_back(written.substr(written.find('#') + 1));
    throw Mistake(fmt::format("bone '{}' has no '{}' to show{}", bone.data.name, name, suggestion(name, known)));
}

/// What one line has for one property of one bone.
struct Segment {
    const TrackLine* line;
    int generation;
    std::vector<Key> keys;

    bool overlaps(const Segment& other) const
    {
        // Running into each other by up to MEETING does not count: 0 to 1 s and 0.999 to 2 s
        // merely follow one another, while 0 to 1 s and 0.9 to 2 s overlap.
        return line->start < other.line->end - MEETING && other.line->start < line->end - MEETING;
    }

    /// An inherited line makes way for a line of the heir's that covers the same time.
    bool givesWayTo(const Segment& other) const
    {
        // The comparison is strict, so lines of the same generation never displace each other;
        // `joinInTime` reports those that collide. The starts are compared as well because two
        // lines without length at the same time do not overlap by the rule above.
        return generation > other.generation &&
               (other.line->isTimeless || overlaps(other) || std::abs(line->start - other.line->start) < MEETING);
    }
};

std::vector<Segment> inEffect(const std::vector<Segment>& segments)
{
    std::vector<Segment> kept;
    // Each segment is tested against all others, including those that are dropped themselves. A
    // line of generation 2 thus gives way to one of generation 1 even if that one gives way to
    // generation 0. Something is left whenever there was something to begin with, as the lowest
    // generation present yields to none.
    for (const Segment& segment : segments) {
        if (segment.generation == 0 ||
            std::ranges::none_of(segments, [&](const Segment& other) { return segment.givesWayTo(other); }))
            kept.push_back(segment);
    }
    // `joinInTime` depends on this order, as it compares each line only with the one before.
    std::ranges::stable_sort(kept, {},
                             [](const Segment& segment) { return std::pair(segment.line->start, segment.line->end); });
    return kept;
}

/// Keys that are steps may be written in any order.
std::vector<Key> mergeSteps(const std::vector<Segment>& segments)
{
    std::vector<Key> keys;
    for (const Segment& segment : segments)
        keys.insert(keys.end(), segment.keys.begin(), segment.keys.end());
    // The sort is stable, so of two steps at the same time the one from the later segment stays
    // behind the other.
    std::ranges::stable_sort(keys, {}, &Key::time);
    return keys;
}

std::vector<Key> joinInTime(const std::vector<Segment>& segments, const std::string& boneName)
{
    std::vector<Key> keys;
    const TrackLine* previous = nullptr;
    for (const Segment& segment : segments) {
        const TrackLine& line = *segment.line;
        if (previous && line.start < previous->end - MEETING) {
            const Origin& other = previous->statement->origin;
            line.statement->origin.fail(fmt::format(
                "'{} {}' starts at {:g} s, while {}{} keys the same from {:g} to {:g} s; to add two motions up, nest "
                "the "
                "bone in another and move that",
                boneName, line.statement->words[1].text, line.start, other.describe(),
                other.usedAt ? " (used at " + other.usedAt->describe() + ")" : "", previous->start, previous->end));
        }
        for (Key key : segment.keys) {
            // A line may start up to MEETING before the last one ends, so its keys are moved up to
            // keep time from running backwards. If one line ends at 1 s with value 5 and the next
            // starts at 0.999 s with 5, the second key moves to 1 s and is dropped as a repeat.
            // With another value it stays, and the track jumps there.
            key.time = keys.empty() ? key.time : std::max(key.time, keys.back().time);
            if (keys.empty() || key.time != keys.back().time || key.value != keys.back().value)
                keys.push_back(key);
        }
        previous = &line;
    }
    return keys;
}

void checkCue(const Skeleton::Bone& bone, float shownIndex, const std::string& animation)
{
    const std::vector<DisplayData>& displays = bone.data.displays;
    const auto isArmature = [](const DisplayData& display) { return display.armature != nullptr; };
    if (std::ranges::none_of(displays, isArmature))
        throw Mistake(fmt::format("bone '{}' has no armature to play '{}' on", bone.data.name, animation));
    // The animation must exist on the armature shown at the time of the cue. If the bone shows
    // nothing or a plain drawing then, its first display with an armature is asked instead.
    const bool showsArmature = shownIndex >= 0 && isArmature(displays[std::size_t(shownIndex)]);
    const DisplayData& display =
        showsArmature ? displays[std::size_t(shownIndex)] : *std::ranges::find_if(displays, isArmature);
    requireAnimation(*display.armature, animation);
}

// Gathers the lines of one animation with `add`, then writes them out with `writeTo`, which needs
// them all to decide what is overridden. It keeps pointers to the lines and references to the
// constructor's arguments, so these must outlive it.
class AnimationCompiler {
public:
    AnimationCompiler(const Skeleton& skeleton, const std::vector<std::size_t>& places, Diagnostics& diagnostics)
        : _skeleton(skeleton), _places(places), _diagnostics(diagnostics)
    {}

    void add(const TrackLine& line, int generation)
    {
        // A line for several bones gives each its own segment, so an heir can override it for one
        // bone and leave the others alone.
        for (const std::size_t bone : bonesOf(line, _skeleton)) {
            for (const TrackLine::Channel& channel : line.channels)
                _segments[{bone, channel.property}].push_back({&line, generation, channel.keys});
            if (line.kind == TrackLine::Kind::Play)
                _plays[bone].push_back({&line, generation});
            if (line.kind == TrackLine::Kind::Show) {
                Segment segment{&line, generation};
                // Names become display indices here. They are held until the next key, as a value
                // between two indices would name no display.
                for (const auto& [time, name] : line.names)
                    segment.keys.push_back({time, displayIndex(_skeleton[bone], name), Ease::Hold});
                _segments[{bone, Track::Property::Show}].push_back(std::move(segment));
            }
        }
    }

    void writeTo(AnimationData& animation) const
    {
        // Tracks have to be finished before the cues, because `addCues` looks up in them what a
        // bone shows at a given time.
        for (const auto& [target, segments] : _segments) {
            _diagnostics.attempt(segments[0].line->statement->origin, [&, &target = target, &segments = segments] {
                animation.tracks.push_back(trackOf(target.first, target.second, inEffect(segments)));
                animation.duration = std::max(animation.duration, animation.tracks.back().keys.back().time);
            });
        }
        for (const auto& [bone, segments] : _plays) {
            for (const Segment& segment : inEffect(segments)) {
                _diagnostics.attempt(segment.line->statement->origin,
                                     [&, &bone = bone] { addCues(animation, bone, *segment.line); });
                // A play line lengthens the animation to its end, even though its cues are single
                // moments.
                animation.duration = std::max(animation.duration, segment.line->end);
            }
        }
        // Cues arrive bone by bone. The stable sort puts them in order of time and keeps the order
        // of bones for those at the same time.
        std::ranges::stable_sort(animation.cues, {}, &Cue::time);
    }

private:
    Track trackOf(std::size_t bone, Track::Property property, const std::vector<Segment>& segments) const
    {
        if (property != Track::Property::Show)
            return {_places[bone], property, joinInTime(segments, _skeleton[bone].data.name)};

        std::vector<Key> keys = mergeSteps(segments);
        // A track whose first step comes later gets a key at 0, so that the time before is defined
        // too: the first display, or -1 for a bone with neither displays nor an area.
        if (keys[0].time > 0) {
            const bool isEmpty = _skeleton[bone].data.displays.empty() && !_skeleton[bone].area;
            keys.insert(keys.begin(), {0, isEmpty ? -1.0F : 0.0F, Ease::Hold});
        }
        return {_places[bone], property, std::move(keys)};
    }

    void addCues(AnimationData& animation, std::size_t bone, const TrackLine& line) const
    {
        const auto shows = std::ranges::find_if(animation.tracks, [&](const Track& track) {
            return track.bone == _places[bone] && track.property == Track::Property::Show;
        });
        for (const auto& [time, name] : line.names) {
            // A bone without a Show track is taken to show display 0. For a bone marked as
            // mistaken the check is skipped, but the cue is still written.
            if (!_skeleton[bone].hasMistake)
                checkCue(_skeleton[bone], shows == animation.tracks.end() ? 0 : shows->valueAt(time), name);
            animation.cues.push_back({time, _places[bone], name});
        }
    }

    const Skeleton& _skeleton;
    // Translates the skeleton's bone index, which the maps below use as key, into the one written
    // to tracks and cues.
    const std::vector<std::size_t>& _places;
    Diagnostics& _diagnostics;
    std::map<std::pair<std::size_t, Track::Property>, std::vector<Segment>> _segments;
    std::map<std::size_t, std::vector<Segment>> _plays;
};

} // namespace

AnimationDraft AnimationDraft::read(const Statement& statement, const std::vector<AnimationDraft>& earlier,
                                    SheetIndex& sheets, Diagnostics& diagnostics)
{
    AnimationDraft draft{statement.name()};
    for (const Word& option : statement.options())
        diagnostics.attempt(statement.origin, [&] { applyOption(draft, option, earlier); });
    // Own lines are read after the options, so they follow inherited ones in `entries`, wherever
    // `extends` stood. Their generation stays at 0.
    for (const Statement& track : statement.children) {
        diagnostics.attempt(track.origin, [&] {
            draft.entries.push_back({std::make_shared<const TrackLine>(TrackLine::parse(track, sheets))});
        });
    }
    return draft;
}

AnimationData AnimationDraft::compile(const Skeleton& skeleton, const std::vector<std::size_t>& places,
                                      Diagnostics& diagnostics) const
{
    AnimationCompiler compiler(skeleton, places, diagnostics);
    for (const Entry& entry : entries)
        diagnostics.attempt(entry.line->statement->origin, [&] { compiler.add(*entry.line, entry.generation); });

    // Starts at the inherited least duration, which `writeTo` can only lengthen: a least of 1 s
    // with keys up to 1.5 s gives 1.5 s.
    AnimationData animation{name, leastDuration, playCount, blend};
    compiler.writeTo(animation);
    // A written duration has the last word, even if keys lie beyond it.
    animation.duration = duration.value_or(animation.duration);
    return animation;
}

} // namespace lunko::tools
