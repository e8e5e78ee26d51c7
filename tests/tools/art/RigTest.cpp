/*
 * Tests the rig language by compiling small sources and looking at what comes out. `compile`
 * writes `test.rig` and returns its pack, and `armatureOf` puts a sheet line in front and takes
 * the last armature. Bones are compared as an outline or field by field, tracks by sampling them
 * with `valueAt`, and mistakes by the file, line and words of the message. Most of it is in
 * tables, where a row holds some rig lines and what they should give.
 */
#include "ArtTest.h"
#include "tools/art/SourceError.h"

#include <fmt/format.h>

namespace lunko::tools {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using enum Track::Property;

class RigTest : public ArtTest {
protected:
    // Each call overwrites the same file, so a test can compile many sources in turn, and errors
    // in them are reported under "test.rig".
    ArmaturePack compile(std::string_view rig)
    {
        write("test.rig", rig);
        return library().pack("test");
    }

    /// The last armature of a rig that draws from `props`.
    ArmatureData armatureOf(const std::string& rig) { return *compile("sheet props\n" + rig).armatures.back(); }

    /// Each bone as "name" or "name<parent".
    static std::string outline(const ArmatureData& armature)
    {
        // The names keep the order of the bones in the armature. A bone without a name leaves its
        // place empty, so one under `ball` reads "<ball".
        std::vector<std::string> bones;
        for (const BoneData& bone : armature.bones)
            bones.push_back(bone.name + (bone.parent < 0 ? "" : "<" + armature.bones[bone.parent].name));
        return fmt::format("{}", fmt::join(bones, " "));
    }

    static float valueAt(const AnimationData& animation, Track::Property property, float time, std::size_t bone = 0)
    {
        for (const Track& track : animation.tracks) {
            if (track.bone == bone && track.property == property)
                return track.valueAt(time);
        }
        // `failureOf` does not catch this type, so a track that was not made fails the test
        // instead of passing for a value of 0.
        throw std::logic_error("no such track");
    }
};

TEST_F(RigTest, BonesTakeTheirOptionsAndTheirPlaces)
{
    const ArmatureData toy = *compile(FULL_RIG).armatures.at(1);
    // The loop over x gives -10 and 10. The first makes `left_wall`, which `before=ball` puts in
    // front of the inherited bone, and the second makes the nameless `_` inside `ball`. "the
    // child" belongs to `ball` because it is indented under it.
    ASSERT_EQ(outline(toy), "left_wall ball the child<ball <ball");
    // Inherited from `child`, as `toy` names no start of its own.
    EXPECT_EQ(toy.startAnimation, "idle");

    const BoneData& ball = toy.bones[1];
    const Pose& rest = ball.rest;
    EXPECT_THAT((std::vector{rest.x, rest.y, rest.rotation, rest.scaleX, rest.scaleY, rest.alpha}),
                ElementsAre(5, 6, 7, 2, 3, 0.5));
    EXPECT_EQ(ball.displays.at(1).drawing.frame, (Rect{0, 0, 40, 20}));
    // A colour of three digits doubles each of them, so #f80 is FF8800.
    EXPECT_EQ(ball.displays.at(1).tint, 0xFF8800U);

    const DisplayData& wall = toy.bones[0].displays.at(0);
    EXPECT_EQ(wall.drawing.frame, (Rect{-10, 0, 4, 8}));
    EXPECT_EQ(wall.tint, 0x102030U);
    EXPECT_EQ(toy.bones[2].displays.at(0).armature->name, "child");
    EXPECT_EQ(toy.bones[2].childAnimation, "cheer");
    EXPECT_FALSE(toy.bones[2].isTouchable);
    // The nameless bone is an `area`, which has a frame but is not painted. `hidden` gives it a
    // rest alpha of 0.
    EXPECT_FALSE(toy.bones[3].displays.at(0).isPainted);
    EXPECT_EQ(toy.bones[3].rest.alpha, 0);
}

TEST_F(RigTest, TrackLinesGiveTheValuesThatTheyPromise)
{
    // Values hold before the first key and after the last. Without a named ease the curve is
    // smooth: a quarter of the way is 3 * 0.0625 - 2 * 0.015625 = 0.15625, so 100 gives 15.625.
    // `show` gives the index of a display, here 0 for `ball` and 1 for `box`, with -1 for none.
    // `follow` goes by length: at 0.5 of 2 seconds a quarter of 200 is done, so x is 50, and at
    // 1.5 the path has turned down and x stays 100.
    const struct {
        std::string lines;
        Track::Property property;
        std::vector<std::pair<float, float>> values;
        float duration;
    } cases[] = {
        {"b x 1:10 3:30:linear", X, {{0, 10}, {1.5, 15}, {9, 30}}, 3},
        {"b x 0:0 1:100", X, {{0.25, 15.625}}, 1},
        {"b move 4, 5", Y, {{0, 5}}, 0},
        {"b scale 0:2 1:3,4", ScaleY, {{0, 2}, {1, 4}}, 1},
        {"b x 2:5 3:6; b x 0:0 1:1", X, {{1.9, 1}, {2, 5}}, 3},
        {"b x 0:0; b x 2:10:linear", X, {{1, 5}}, 2},
        {"b x 0:0 1:10:linear at=1 repeat=2", X, {{1.5, 5}, {2.1, 1}}, 3},
        {"b x 0:0 0.5:10:linear 1:0 at=0.5 until=3", X, {{2, 10}, {2.9, 0}}, 2.5},
        {"b x 0:0 $(1 / 3):9 until=1", X, {{1, 9}}, 1},
        {"use rise b at=1 speed=2", X, {{1, 0}, {1.25, 5}}, 1.5},
        {"use late_rise at=1 speed=2", X, {{2, 0}, {2.25, 5}}, 2.5},
        {"b show 1:box 2:none", Show, {{0.9, 0}, {1, 1}, {2, -1}}, 2},
        {"b follow corner 0:0 2:1:linear", X, {{0.5, 50}, {1.5, 100}}, 2},
        {"b follow props#corner 0:0 2:1:linear orient", Rotation, {{0.5, 0}, {1.5, 90}}, 2},
        {"let keys 0:0 2:8:linear; other,b x $keys", X, {{1, 4}}, 2},
    };
    // The row is copied, because `lines` is edited below.
    for (auto [lines, property, values, duration] : cases) {
        SCOPED_TRACE(lines);
        // A "; " in the table starts a new rig line, indented to stay within the animation `go`.
        for (std::size_t at; (at = lines.find("; ")) != std::string::npos;)
            lines.replace(at, 2, "\n    ");
        const AnimationData animation = armatureOf(R"(
template rise bone
  $bone x 0:0 1:10:linear
template late_rise
  use rise b at=2
armature a
  bone b draw=ball|box
  bone other
  animation go
    )" + lines)
                                            .animations.at(0);
        // `until` lets in whole rounds only: from 0.5 to 3, rounds of 1 second fit twice and end
        // at 2.5. Three rounds of 1/3 must all fit into 1 in spite of rounding. `speed=2` halves
        // the times within a template: a rise that starts at 2 and lasts 1, used at 1, runs from 2
        // to 2.5.
        EXPECT_NEAR(animation.duration, duration, 1e-3);
        for (const auto& [time, value] : values)
            EXPECT_NEAR(valueAt(animation, property, time), value, 1e-2) << "at " << time;
    }
}

TEST_F(RigTest, SumsComeOutRight)
{
    // `ring` is a full circle of radius 100 that starts at (100, 0), drawn as a short and a long
    // arc. `wave` is open, ends at x = 300 and uses the shorthand forms of both curve commands.
    writeSheet("paths", R"(<path id="ring" data-curve="" d="M100 0A100 100 0 0 1 0 100a100 100 0 1 1 100-100z"/>
                           <path id="wave" data-curve="" d="m0 0q50-80 100 0t100 0c0 50 50 50 50 0s50-50 50 0"/>)");
    // With n as 5, -n % 3 is 1, where C++ would give -2. A closed curve goes round again, so 1.125
    // on the ring is an eighth of a turn and y is 100 * sin(45°) = 70.7. An open one stops at its
    // end, so 2 on the wave is still 300.
    const std::pair<std::string, double> cases[] = {
        {"2 + 3 * (n - 1) / 2", 8},
        {"-n % 3", 1},
        {"3 - -$n", 8},
        {"min(4, n, 9) + abs(-2) + floor(1.7)", 7},
        {"sin(30) * sqrt(16)", 2},
        {"noise(3) - noise(3)", 0},
        {"$(n * 2) + ${n}", 15},
        {"curvelength(paths#ring)", 628.3},
        {"curvex(paths#ring, 0.5)", -100},
        {"curvey(paths#ring, 1.125)", 70.7},
        {"curveangle(corner, 0.9)", 90},
        {"curvex(paths#wave, 2)", 300},
    };
    // The rotation of a bone only serves to carry the result out of the compiler.
    for (const auto& [sum, value] : cases)
        EXPECT_NEAR(armatureOf("let n 5\narmature a\n  bone b rotate=$(" + sum + ")").bones[0].rest.rotation, value,
                    0.1)
            << sum;
}

TEST_F(RigTest, TemplatesLoopsAndConditionsMakeBones)
{
    // The first loop gives 3, 2, 1 and 7. `total` keeps growing outside the loop, up to 13, and 3
    // equals 3.0 because numbers are compared by value. The range from 1 to 0 gives no round,
    // although 3..1 counts down. `holder` is used above its definition, its `inner` falls back to
    // a text made from `name`, and the bone indented under the `use` becomes a child of the
    // template's bone.
    EXPECT_EQ(outline(armatureOf(R"(
armature a
  let total 0
  let none 0
  for i in 3..1 7
    let total $(total + i)
    if $i == 3.0 or $i > 5
      bone big$i
    else if $i != 1 and $i <= 2
      bone two
    else
      bone one
  for i in 1..$none
    bone never
  use holder "sum $total"
    bone held
template holder name inner=${name}!
  bone $inner
)")),
              "big3 two one big7 sum 13! held<sum 13!");
}

TEST_F(RigTest, IncludesComeOnceAndTemplatesDrawFromTheSheetOfWhoeverWroteTheName)
{
    // This `box` is 7 wide and the one in `props` is 40, so the width tells which sheet a name was
    // looked up in.
    writeSheet("ui/parts", R"(<rect id="box" width="7" height="7"/>)");
    write("ui/base.rigs", "let gap 9\narmature ui/unused\n  bone b draw=missing\narmature ui/dot\n");
    // The file includes itself, and `base` comes in a second time through the test rig. Neither
    // may repeat its definitions or loop.
    write("ui/button.rigs", R"(include base
include ui/button
sheet parts
template button icon
  armature button
    bone face draw=box at=$gap,0
    bone icon draw=$icon
    bone dot armature=ui/dot
)");
    const ArmaturePack pack = compile("include ui/base ui/button\nsheet props\nuse button box");
    // The pack lists `button` alone. `ui/dot` comes from an include and is reached through the
    // bone that holds it. `ui/unused` asks for a drawing that does not exist, which is no error as
    // long as nobody uses it.
    ASSERT_EQ(pack.armatures.size(), 1U);
    const std::vector<BoneData>& bones = pack.armatures[0]->bones;
    EXPECT_EQ(bones[0].rest.x, 9);
    // The template itself says `draw=box`, so the name means its own sheet, `parts`. The icon's
    // `box` was written in `test.rig` and means `props`.
    EXPECT_EQ(bones[0].displays[0].drawing.frame.width, 7);
    EXPECT_EQ(bones[1].displays[0].drawing.frame.width, 40);
}

TEST_F(RigTest, AnHeirKeepsItsBasesMotionsThroughChanges)
{
    writeSheet("other", R"(<rect id="shut" width="1" height="1"/><rect id="open" width="2" height="2"/>)");
    write("base.rigs", R"(sheet props
armature base
  bone lid draw=box|ball
  animation open 4 loop
    lid show 1:ball
    lid x 0:0 1:10
    lid x 2:20 3:30
)");
    const ArmaturePack pack = compile(R"(include base
armature heir extends=base
  change lid draw=other#shut|other#open
  bone shadow before=lid
  animation wide extends=open
    lid x 0.5:0 1.5:-10
)");
    // The heir replaced both drawings that came from `props`, so the pack no longer needs that
    // sheet.
    EXPECT_THAT(namesIn(pack.sheets), ElementsAre("other"));
    const ArmatureData& heir = *pack.armatures[0];
    // The base showed `ball`, its display 1. The heir's display 1 is `open`, and the track keeps
    // the index. The lid is now bone 1, since `shadow` went in before it, so inherited tracks must
    // follow the bone to its new place.
    EXPECT_EQ(valueAt(*heir.findAnimation("open"), Show, 1, 1), 1);
    EXPECT_EQ(valueAt(*heir.findAnimation("open"), X, 1, 1), 10);

    const AnimationData& wide = *heir.findAnimation("wide");
    // The length of 4 is inherited, but the loop is not: `wide` plays once.
    EXPECT_EQ(wide.duration, 4);
    EXPECT_EQ(wide.playCount, 1);
    // The new keys from 0.5 to 1.5 take the place of the base's line from 0 to 1, which they
    // overlap. The base's later line, from 2 to 3, lies apart from them and still gives 30.
    EXPECT_EQ(valueAt(wide, X, 1.5, 1), -10);
    EXPECT_EQ(valueAt(wide, X, 3, 1), 30);
}

TEST_F(RigTest, AMistakeNamesItsLineAndWhatWouldHelp)
{
    // Each case goes on from line 7.
    const std::string start = R"(sheet props
armature child
  animation wave
armature a
  bone head draw=ball
  bone kid armature=child
)";
    const std::tuple<std::string, int, std::string> cases[] = {
        {"  bone b draw=bal", 7, "no drawing 'bal' in props.svg; did you mean 'ball'?"},
        {"  bone b draw=prop#ball", 7, "no file 'prop.svg'; did you mean 'props'?"},
        {"  bone b armature=chil", 7, "did you mean 'child'?"},
        {"  bone b armature=a", 7, "would hold or extend itself"},
        {"  bone b armature=child play=dance", 7, "'child' has no animation 'dance'; known: wave"},
        {"  bone head", 7, "already, from test.rig:5"},
        {"  bone b at=1", 7, "'1' should be x,y"},
        {"  bone b at=1+2,0", 7, "a sum is written $(...)"},
        {"  bone b rotation=4", 7, "did you mean 'rotate'?"},
        {"  bone b rect=0,0,1,1,red", 7, "not a colour"},
        {"  change head in=head", 7, "cannot be placed by itself"},
        {"  bone b at=$(1 / 0),0", 7, "divide by 0"},
        {"  for i in 1..2\n    bone $i_x", 8, "did you mean ${i}_x?"},
        {"  for a b\n    | 1", 8, "1 values for the 2 columns"},
        {"  animation go\n    hed x 1", 8, "unknown bone 'hed'; did you mean 'head'?"},
        {"  animation go\n    head show box", 8, "has no 'box' to show"},
        {"  animation go\n    kid play 1:dance", 8, "no animation 'dance'"},
        {"  animation go\n    head play wave", 8, "has no armature"},
        {"  animation go\n    head x 1:0 0:1", 8, "earlier than"},
        {"  animation go\n    head x 1:0:bounc", 8, "did you mean 'bounce'?"},
        {"  animation go\n    head move 0:0,0 2:1,1\n    head y 1:0 3:1", 9, "while test.rig:8 keys the same"},
        {"armature b start=idle", 7, "no animation 'idle'"},
        {" bone b", 7, "indentation"},
        {"else", 7, "right after an 'if'"},
        {"\\\n", 7, "nothing to continue"},
        {"include nowhere", 7, "no file 'nowhere.rigs'"},
        {"template t size\nuse t", 8, "needs a value for 'size'; it is 'template t size' (test.rig:7)"},
        {"template t\n  use t\nuse t", 8, "uses itself without end"},
        {"for i in 1..99999999\n  let x 1", 7, "beyond a million lines"},
    };
    for (const auto& [lines, line, says] : cases) {
        // The position has to open the message, so the right words at a wrong line still fail.
        EXPECT_THAT(failureOf([&, &lines = lines] { compile(start + lines); }),
                    AllOf(StartsWith(fmt::format("test.rig:{}: ", line)), HasSubstr(says)));
    }
}

TEST_F(RigTest, OneRunTellsOfSeveralMistakesAndOfTheUsesThatLedThere)
{
    write("motions.rigs", "template pop bone\n  $bone scale 0:0 1:1\n");
    // Compiling goes on after a mistake. The bone `b` exists despite its bad alpha, which is why
    // the second message can list it as known. A mistake inside a template is placed in the
    // template's file, with the `use` that led there below it.
    EXPECT_EQ(
        failureOf([&] { compile("include motions\narmature a\n  bone b alpha=x\n  animation go\n    use pop c"); }),
        "test.rig:3: 'x' is not a number\n"
        "motions.rigs:2: unknown bone 'c'; known: b\n"
        "    in the template used at test.rig:5");
}

TEST_F(RigTest, EveryTruncationOfARigCompilesOrNamesALine)
{
    int failures = 0;
    // Cuts the source after each number of bytes short of the whole. A cut can leave a valid rig,
    // so success is fine, but a failure must start with a file and a line.
    for (std::size_t size = 0; size < FULL_RIG.size(); ++size) {
        const std::string failure = failureOf([&] { compile(FULL_RIG.substr(0, size)); });
        if (failure != "no failure") {
            ASSERT_THAT(failure, ::testing::ContainsRegex("^test.rig:[0-9]+: ")) << "cut at " << size;
            ++failures;
        }
    }
    // Shows that some cuts did fail, so the pattern above was really put to the test.
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace lunko::tools
