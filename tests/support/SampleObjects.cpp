/*
 * Builds test objects in memory: a rig made of nested aggregates, and a sound of one constant
 * level. The child armature is built first, because the display of the parent's second bone holds
 * a pointer to it. The sound keeps one unread source as a model and gives out a copy at each
 * opening, so sources opened side by side keep separate positions.
 */
#include "support/SampleObjects.h"

#include <algorithm>

namespace lunko::testing {
namespace {

DisplayData square(double side)
{
    return {.drawing = {.frame = {0, 0, side, side}}};
}

class LevelSource final : public SampleSource {
public:
    LevelSource(std::size_t length, float level) : _length(length), _level(level) {}

    std::size_t read(std::span<StereoFrame> frames) override
    {
        // The position never passes the length, so this difference cannot wrap. At the end the
        // count is 0, and the caller's frames stay untouched.
        const std::size_t count = std::min(frames.size(), _length - _position);
        std::ranges::fill(frames.first(count), StereoFrame{_level, _level});
        _position += count;
        return count;
    }

    bool rewind() override
    {
        _position = 0;
        return true;
    }

private:
    std::size_t _length;
    float _level;
    std::size_t _position = 0;
};

class LevelSound final : public Sound {
public:
    LevelSound(std::string name, LevelSource source) : _name(std::move(name)), _source(std::move(source)) {}

    std::string name() const override { return _name; }
    std::unique_ptr<SampleSource> open() override { return std::make_unique<LevelSource>(_source); }

private:
    std::string _name;
    LevelSource _source;
};

} // namespace

std::shared_ptr<const ArmatureData> sampleRig()
{
    using enum Track::Property;
    const auto hand = std::make_shared<ArmatureData>(ArmatureData{
        .name = "hand",
        .bones = {{.name = "palm", .displays = {square(20)}}},
        .animations = {{.name = "up"}, {.name = "down"}, {.name = "blink", .duration = 1}, {.name = "disable"}}});
    // Bone 0 is the body. Its x goes from 0 to 100 within a second at an even pace, so it is 50 at
    // half a second. "slide" and "spin" share the track and differ in their play count alone.
    const Track slide{0, X, {{0, 0}, {1, 100, Ease::Linear}}};
    return std::make_shared<ArmatureData>(
        ArmatureData{.name = "sample",
                     .bones = {{.name = "body", .displays = {square(100), square(10)}},
                               {.name = "hand", .parent = 0, .rest = {.x = 200}, .displays = {{.armature = hand}}}},
                     .animations = {{.name = "slide", .duration = 1, .tracks = {slide}},
                                    {.name = "spin", .duration = 1, .playCount = 0, .tracks = {slide}},
                                    {.name = "shrink", .tracks = {{0, Show, {{0, 1}}}}},
                                    {.name = "hide", .tracks = {{0, Alpha, {{0, 0}}}}},
                                    {.name = "wave", .duration = 1, .cues = {{0.5F, 1, "blink"}}}}});
}

Ref<Sound> sampleSound(std::string name, Milliseconds length, float level)
{
    // The length counts stereo frames, not single values: at 48000 frames a second, 250 ms would
    // be 12000. The cast drops a fraction of a frame.
    return make<LevelSound>(std::move(name), LevelSource(static_cast<std::size_t>(length * SAMPLE_RATE / 1000), level));
}

} // namespace lunko::testing
