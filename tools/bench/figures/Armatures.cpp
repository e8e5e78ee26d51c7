/*
 * Fills the stage with 1,000 copies of one walking armature and measures what advancing and
 * flattening them costs per frame. A bare loop that turns as many quads is timed alongside as a
 * yardstick. The armatures share a single ArmatureData, and a first round is played untimed to
 * learn the number of quads.
 */
#include "host/headless/HeadlessHost.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "tools/bench/Cost.h"
#include "tools/bench/Figure.h"
#include "tools/common/TemporaryFolder.h"

#include <cmath>

namespace lunko::tools {

namespace {

constexpr int ARMATURE_COUNT = 1000;
constexpr int ROUNDS = 200;
constexpr int FRAMES_A_ROUND = 10;
constexpr Seconds FRAME = 1.0 / 60;

/// A walking figure: eight bones three deep, each with a drawing, and eight eased tracks.
std::shared_ptr<const ArmatureData> makeWalker()
{
    using enum Track::Property;
    // The parent is an index into this same table, or -1 for none: 3 is the body and 6 the head.
    // Parents stand before their children.
    constexpr struct {
        const char* name;
        int parent;
        Pose rest;
        Track::Property property;
        float from, to;
    } PARTS[] = {
        {"shadow", -1, {}, ScaleX, 1, 0.9},
        {"left_leg", -1, {-20, -80}, Rotation, -25, 25},
        {"right_leg", -1, {20, -80}, Rotation, 25, -25},
        {"body", -1, {0, -80}, Y, 0, -8},
        {"left_arm", 3, {-45, -90}, Rotation, 30, -30},
        {"right_arm", 3, {45, -90}, Rotation, -30, 30},
        {"head", 3, {0, -110}, Rotation, -4, 4},
        {"eyes", 6, {0, -50}, ScaleY, 1, 0.8},
    };

    const Drawing drawing = Drawing::of(std::make_shared<Texture>(Bitmap({64, 64})));
    auto walker = std::make_shared<ArmatureData>(ArmatureData{.name = "walker", .startAnimation = "walk"});
    AnimationData& walk = walker->animations.emplace_back(
        AnimationData{.name = "walk", .duration = 0.8f, .playCount = Armature::ENDLESS});
    for (const auto& part : PARTS) {
        // The track must be added before its bone, since the number of bones so far is the index
        // the new bone will get. The last key repeats the first value, so the endless walk has no
        // jump: the left leg goes from -25 to 25 at 0.4 seconds and back at 0.8.
        walk.tracks.push_back(
            {walker->bones.size(), part.property, {{0, part.from}, {0.4, part.to}, {0.8, part.from}}});
        walker->bones.push_back({part.name, part.parent, part.rest, true, {{.drawing = drawing}}});
    }
    return walker;
}

/// The least that the same number of turning quads could cost: no keys, no tree, no objects.
void turnBareQuads(DrawList& list, const Drawing& drawing, std::size_t count, double angle)
{
    list.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // The offset gives neighbouring quads different angles and repeats after 64, so quad 64
        // turns like quad 0.
        const double cosine = std::cos(angle + double(i % 64)), sine = std::sin(angle + double(i % 64));
        list.add(drawing, {cosine, sine, -sine, cosine, double(i), 0}, 1);
    }
}

void measure(Report& report)
{
    const TemporaryFolder storage;
    host::HeadlessHost host({.device = {.storageDirectory = storage.path()}});
    runtime().renderer().start();
    host.step();

    const std::shared_ptr<const ArmatureData> walker = makeWalker();
    for (int i = 0; i < ARMATURE_COUNT; ++i) {
        const Ref<Armature> armature = runtime().stage().displayList().addChild(make<Armature>(walker));
        // Armature 41 stands at x 32, y 448. The pattern starts over after 200.
        armature->setPosition(i % 40 * 32, i % 25 * 28);
        // Spreads the armatures over the 0.8-second walk, so they are not all in the same pose:
        // number 3 starts at 1.11 seconds, which is 0.31 into its second cycle.
        armature->advanceTime(i * 0.37);
        runtime().worldClock().add(armature);
    }

    const auto playRound = [] {
        for (int frame = 0; frame < FRAMES_A_ROUND; ++frame) {
            runtime().worldClock().advanceTime(FRAME);
            runtime().renderer().flatten();
        }
    };
    // Must come before the count is read, as flattening produces the quads. It also keeps the work
    // of the first frames out of the timings.
    playRound();
    const std::size_t quadCount = runtime().renderer().quadCount();

    Cost armatures;
    Cost bare;
    DrawList bareList;
    // The two kinds of round alternate, so a busy spell on the machine falls on both.
    for (int round = 0; round < ROUNDS; ++round) {
        armatures.addRound(FRAMES_A_ROUND, playRound);
        bare.addRound(FRAMES_A_ROUND, [&] {
            for (int frame = 0; frame < FRAMES_A_ROUND; ++frame)
                turnBareQuads(bareList, walker->bones[0].displays[0].drawing, quadCount, frame * FRAME);
        });
    }
    report.check("a frame of " + std::to_string(quadCount) + " quads, processor", armatures.processorTime(), "ms", 1);
    report.show("as many turning quads from a bare loop", bare.processorTime(), "ms");
    // The count covers all 2,000 timed frames, not one, so a single allocation on this thread
    // misses the goal.
    report.check("allocations in the steady state", double(armatures.allocations()), "", 0);
}

const Figure FIGURE("armatures", "Advancing and flattening 1,000 armatures", measure);

} // namespace

} // namespace lunko::tools
