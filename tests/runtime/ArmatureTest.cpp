/*
 * Drives armatures built from the sample rig through their animations and checks poses, bounds and
 * completion notices. The fixture gives each test a fresh armature and counts its completions
 * through a listener. Time moves by hand with advanceTime or, for armatures put on the world
 * clock, as the runtime's frames pass during wait.
 */
#include "runtime/armature/WorldClock.h"
#include "runtime/display/Image.h"
#include "support/RuntimeTest.h"
#include "support/SampleObjects.h"

namespace lunko::testing {
namespace {

class ArmatureTest : public RuntimeTest {
protected:
    ArmatureTest()
    {
        armature->animationCompleted.add({this, [this] { ++completions; }});
    }

    Ref<Armature> armature = make<Armature>(sampleRig());
    int completions = 0;
};

TEST_F(ArmatureTest, AnAnimationCompletesOnceAfterItsLastPlayAndHoldsItsPose)
{
    armature->play("slide", 3);
    // A play lasts one second and moves the rig by 100, so 2.25 seconds is a quarter into the
    // third play: 200 + 25 = 225.
    armature->advanceTime(2.25);
    EXPECT_EQ(armature->bone("hand")->globalPosition(), (Point{225, 0}));
    EXPECT_EQ(completions, 0);

    armature->advanceTime(60);
    armature->advanceTime(60);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(armature->bounds(), (Rect{100, 0, 220, 100}));
}

TEST_F(ArmatureTest, ASinglePoseHoldsAtOnceAndCompletesLaterWhileAnEndlessOneNeverDoes)
{
    armature->play("shrink");
    EXPECT_EQ(armature->bone("body")->display()->width(), 10);
    EXPECT_EQ(completions, 0);
    // play itself applies the pose, but the completion waits for the next advance, even one of no
    // length.
    armature->advanceTime(0);
    EXPECT_EQ(completions, 1);

    for (const char* name : {"spin", "shrink"}) {
        armature->play(name, Armature::ENDLESS);
        armature->advanceTime(1e6);
    }
    EXPECT_EQ(completions, 1);
}

TEST_F(ArmatureTest, AnAnimationReplacedInTheFrameOfItsEndNeverCompletes)
{
    const Ref<Armature> first = make<Armature>(sampleRig());
    // Both slides end in the same frame, and this listener starts "spin" on the other armature,
    // whose own notice must then be dropped.
    first->animationCompleted.add({this, [this] { armature->play("spin"); }});
    for (const Ref<Armature>& each : {first, armature}) {
        runtime().worldClock().add(each);
        each->play("slide");
    }
    wait(1500);

    EXPECT_EQ(armature->animationName(), "spin");
    EXPECT_EQ(completions, 0);
}

TEST_F(ArmatureTest, AChildPlaysOnCueAndRunsOnWhenItsParentStops)
{
    const Ref<Armature> hand = armature->child("hand");
    // Ten for the child against one for the parent: a total of 10 means one child completion and
    // no parent completion.
    hand->animationCompleted.add({this, [this] { completions += 10; }});
    armature->play("wave");
    armature->advanceTime(0.4);
    EXPECT_FALSE(hand->isPlaying());
    armature->advanceTime(0.2);
    EXPECT_EQ(hand->animationName(), "blink");

    armature->stop();
    armature->advanceTime(2);
    EXPECT_EQ(completions, 10);
}

TEST_F(ArmatureTest, WhatCodeSetsComposesWithThePoseAndOutlastsAnimations)
{
    const Ref<Quad> label = make<Quad>(5, 5);
    label->setPosition(0, 300);
    armature->bone("body")->setDisplay(label);
    armature->child("hand")->setVisible(false);

    for (const char* name : {"shrink", "hide", "slide"})
        armature->play(name);
    armature->advanceTime(0.5);
    // Half of the slide puts the body at x 50, the label's own y of 300 is added, and the hidden
    // hand counts for nothing.
    EXPECT_EQ(armature->bounds(), (Rect{50, 300, 5, 5}));

    armature->play("hide");
    EXPECT_TRUE(armature->bounds().isEmpty());
}

TEST_F(ArmatureTest, ADisplayMovesBetweenBonesAndOutlivesItsArmature)
{
    Ref<Armature> other = make<Armature>(sampleRig());
    const Ref<Armature> hand = other->child("hand");
    // Held apart from its armature, so it must keep its display after other is gone.
    const Ref<Bone> looseBone = other->bone("body");
    armature->bone("body")->setDisplay(hand);
    EXPECT_FALSE(other->bone("hand")->hasDisplay());

    other.reset();
    step();
    EXPECT_EQ(armature->child("body"), hand);
    EXPECT_EQ(armature->hitTest({5, 5}), hand->bone("palm").get());
    EXPECT_EQ(looseBone->stageBounds().width, 100);
}

TEST_F(ArmatureTest, ARemovedBoneIsGoneUntilAddedAgainAndMissingNamesThrow)
{
    const Ref<Bone> hand = armature->bone("hand");
    armature->removeBone(hand);
    EXPECT_EQ(armature->width(), 100);
    EXPECT_THROW(armature->bone("hand"), Error);
    armature->addBone(hand);
    EXPECT_EQ(armature->width(), 220);

    EXPECT_THROW(armature->play("fly"), Error);
    // The body is there, but what it displays is not an armature.
    EXPECT_THROW(armature->child("body"), Error);
}

} // namespace
} // namespace lunko::testing
