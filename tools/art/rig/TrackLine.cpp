/*
 * Turns one track statement of an animation into timed keys. parse() collects the words in a
 * WrittenLine, which checks the keys and repeats them along the animation's time. Numeric
 * properties then go through channelsOf(), which makes a channel of keys for each property they
 * drive, while 'show' and 'play' keep their values as names. A 'follow' track first makes a
 * channel of places along its curve, which follow() then replaces with positions and, if asked,
 * rotation.
 */
#include "tools/art/rig/TrackLine.h"

#include "tools/art/rig/Skeleton.h"
#include "tools/common/Outline.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace lunko::tools {

namespace {

using enum Track::Property;

constexpr double MOST_KEYS = 100'000;
constexpr double LONGEST_SECONDS = 3600;
/// Times are written with a few decimals, so three thirds of a second should still fit into one.
constexpr double ROUNDING = 2e-3;
constexpr double CURVE_KEYS_A_SECOND = 40;

constexpr std::pair<std::string_view, Ease> EASES[] = {
    {"smooth", Ease::Smooth}, {"linear", Ease::Linear},   {"in", Ease::In},
    {"out", Ease::Out},       {"back", Ease::Back},       {"windup", Ease::Windup},
    {"bounce", Ease::Bounce}, {"elastic", Ease::Elastic}, {"hold", Ease::Hold},
};

struct PropertyForm {
    TrackLine::Kind kind;
    // Empty for 'show' and 'play', whose values are names. Otherwise its size is also the most
    // numbers that a key may have.
    std::vector<Track::Property> channels;
    std::size_t leastNumbers = 1;
    std::string_view valueForm = "one number";
};

const std::pair<std::string_view, PropertyForm> PROPERTIES[] = {
    {"x", {TrackLine::Kind::Values, {X}}},
    {"y", {TrackLine::Kind::Values, {Y}}},
    {"move", {TrackLine::Kind::Values, {X, Y}, 2, "x,y"}},
    {"rotate", {TrackLine::Kind::Values, {Rotation}}},
    {"scale", {TrackLine::Kind::Values, {ScaleX, ScaleY}, 1, "s or sx,sy"}},
    {"scalex", {TrackLine::Kind::Values, {ScaleX}}},
    {"scaley", {TrackLine::Kind::Values, {ScaleY}}},
    {"alpha", {TrackLine::Kind::Values, {Alpha}}},
    {"follow", {TrackLine::Kind::Values, {X}}},
    {"show", {TrackLine::Kind::Show}},
    {"play", {TrackLine::Kind::Play}},
};

struct WrittenKey {
    double time = 0;
    std::string value;
    Ease ease = Ease::Hold;
};

struct WrittenLine {
    std::vector<WrittenKey> keys;
    bool isTimeless = false;
    bool isOriented = false;
    double delay = 0;
    double repeats = 1;
    std::optional<double> until;

    void addKey(const std::string& text)
    {
        const std::vector<std::string> parts = splitAt(text, ':');
        // '0.5:10:out' has all three parts. A value alone must be the line's only key: it is
        // refused after another key, and once it is there no key may follow.
        if (parts.size() > 3 || isTimeless || (parts.size() == 1 && !keys.empty()))
            throw Mistake(fmt::format("at '{}': keys are TIME:VALUE[:EASE], or else one value stands alone", text));
        isTimeless = parts.size() == 1;
        WrittenKey key{isTimeless ? 0 : parseNumber(parts[0]), parts[isTimeless ? 0 : 1]};
        // Equal times are allowed, so a value can jump at one moment.
        if (!keys.empty() && key.time < keys.back().time)
            throw Mistake(fmt::format("the key '{}' is earlier than the one before it", text));
        // Up to a line's first key, whatever came before holds.
        key.ease = parts.size() == 3 ? lookUp(EASES, parts[2], "ease") : keys.empty() ? Ease::Hold : Ease::Smooth;
        keys.push_back(std::move(key));
    }

    void addOption(const Word& option)
    {
        // The caller passes only words that have a value, so it is read here without a check.
        const double number = parseNumber(*option.value());
        if (option.key() == "at")
            delay = number;
        else if (option.key() == "repeat")
            repeats = std::floor(number + ROUNDING);
        else if (option.key() == "until")
            until = number;
        else
            throw Mistake(fmt::format("unknown track option '{}'; known: at, repeat, until", option.key()));
    }

    /// Every round of the keys, in the animation's own time.
    std::vector<WrittenKey> unrolled(const Statement& statement) const
    {
        // A round lasts until its last key, and the next begins at that moment. If all keys are at
        // 0 there is nothing to repeat, and one round is made.
        const double period = keys.back().time;
        double rounds = period > 0 ? repeats : 1;
        // until= takes the place of repeat= and gives as many whole rounds as fit, but at least
        // one. With a period of 0.3334 and until=1, 1 / 0.3334 + 0.002 is 3.0014, so 3 rounds.
        if (until && period > 0)
            rounds = std::max(1.0, std::floor((*until - delay) / period + ROUNDING));
        if (rounds < 1 || rounds * double(keys.size()) > MOST_KEYS)
            throw Mistake(rounds < 1 ? "repeat= is 1 or more" : "the line repeats too often");

        std::vector<WrittenKey> all;
        for (int round = 0; round < rounds; ++round) {
            for (WrittenKey key : keys) {
                // Speed shortens the line's own times, at= included, but not the delay of the use.
                // With delay 1, speed 2, at=0.5 and a period of 1, the key 0.5 of the second round
                // falls at 1 + (0.5 + 1 + 0.5) / 2 = 2.
                key.time = statement.delay + (delay + round * period + key.time) / statement.speed;
                if (key.time < -ROUNDING || key.time > LONGEST_SECONDS)
                    throw Mistake(fmt::format("a key falls at {:g} s, outside any animation", key.time));
                // Lifts a time just below 0 to 0, and keeps rounding from putting a key before the
                // previous one.
                key.time = std::max(key.time, all.empty() ? 0 : all.back().time);
                all.push_back(std::move(key));
            }
        }
        return all;
    }
};

/// Turns keys of places along a curve into straight steps, short enough to look smooth.
std::vector<TrackLine::Channel> follow(const Curve& curve, const std::vector<Key>& places, bool isOriented)
{
    std::vector<TrackLine::Channel> channels{{X}, {Y}, {Rotation}};
    const auto add = [&](float time, double place, Ease ease) {
        const Point point = curve.pointAt(place);
        double angle = curve.angleAt(place);
        // Picks the turn nearest to the last angle, so the bone does not spin the long way round:
        // after 170, an angle of -170 becomes 170 + 20 = 190.
        if (const std::vector<Key>& angles = channels[2].keys; !angles.empty())
            angle = angles.back().value + std::remainder(angle - angles.back().value, 360);
        channels[0].keys.push_back({time, float(point.x), ease});
        channels[1].keys.push_back({time, float(point.y), ease});
        channels[2].keys.push_back({time, float(angle), ease});
    };

    add(places[0].time, places[0].value, places[0].ease);
    for (std::size_t index = 1; index < places.size(); ++index) {
        const Key& from = places[index - 1];
        const Key& to = places[index];
        // A held or unmoved place needs no steps between; it changes, if at all, when the second
        // key is reached.
        const bool isStill = to.ease == Ease::Hold || to.value == from.value;
        // Half a second gives 20 steps, with 19 keys between the two written ones. Two keys at the
        // same time give 0 steps, and only the second is added.
        const int steps = isStill ? 1 : int(std::ceil((to.time - from.time) * CURVE_KEYS_A_SECOND));
        for (int step = 1; step < steps; ++step) {
            const float progress = float(step) / float(steps);
            // The ease is already worked into the places, so the keys themselves run straight from
            // one to the next; easing them again would make the movement jerk.
            add(std::lerp(from.time, to.time, progress), std::lerp(from.value, to.value, eased(to.ease, progress)),
                Ease::Linear);
        }
        add(to.time, to.value, isStill ? Ease::Hold : Ease::Linear);
    }
    // The rotation is worked out in any case and dropped here unless 'orient' was written.
    channels.resize(isOriented ? 3 : 2);
    return channels;
}

std::vector<TrackLine::Channel> channelsOf(const PropertyForm& form, const std::vector<WrittenKey>& keys)
{
    std::vector<TrackLine::Channel> channels;
    for (const Track::Property property : form.channels)
        channels.push_back({property});
    for (const WrittenKey& key : keys) {
        const std::vector<double> numbers = parseNumbers(key.value, form.leastNumbers, channels.size(), form.valueForm);
        // Fewer numbers than channels are used again from the start, so a scale of '2' goes to
        // both ScaleX and ScaleY. 'move' asks for two and so cannot be shortened.
        for (std::size_t index = 0; index < channels.size(); ++index)
            channels[index].keys.push_back({float(key.time), float(numbers[index % numbers.size()]), key.ease});
    }
    return channels;
}

} // namespace

TrackLine TrackLine::parse(const Statement& statement, SheetIndex& sheets)
{
    if (statement.words.size() < 3 || statement.keyword() == "bone" || statement.keyword() == "animation")
        throw Mistake("a line in an animation is a track: BONE PROPERTY KEY...");
    if (!statement.children.empty())
        statement.children[0].origin.fail("nothing is indented beneath a track; end a line with \\ to continue it");
    const PropertyForm& form = lookUp(PROPERTIES, statement.words[1].text, "property");
    const bool isFollow = statement.words[1].text == "follow";

    WrittenLine written;
    // options() begins at the third word, which for 'follow' is the curve and not a key.
    for (const Word& word : statement.options().subspan(isFollow ? 1 : 0)) {
        if (word.value())
            written.addOption(word);
        else if (isFollow && word.text == "orient")
            written.isOriented = true;
        else
            written.addKey(word.text);
    }
    if (written.keys.empty())
        throw Mistake("the track has no keys");

    const std::vector<WrittenKey> keys = written.unrolled(statement);
    // The line keeps a pointer to the statement, which must therefore outlive it.
    TrackLine line{.statement = &statement,
                   .kind = form.kind,
                   .start = float(keys.front().time),
                   .end = float(keys.back().time),
                   .isTimeless = written.isTimeless && keys.front().time == 0};
    if (form.kind == Kind::Values) {
        line.channels = channelsOf(form, keys);
    } else {
        // An ease written on such a key is dropped, as a name cannot be blended.
        for (const WrittenKey& key : keys)
            line.names.push_back({float(key.time), key.value});
    }
    if (isFollow) {
        const Curve& curve = sheets.curve(statement.words[2], statement.origin);
        // For 'follow', the X channel has held places along the curve up to here, not positions.
        line.channels = follow(curve, line.channels[0].keys, written.isOriented);
    }
    return line;
}

} // namespace lunko::tools
