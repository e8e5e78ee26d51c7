/*
 * Checks how animation controllers drive one armature and what they report. The fixture puts the
 * armature on the world clock, so waiting moves the animation on, and the handlers write step
 * names, "complete" and "stopped" into one journal in the order in which they come. The journal
 * therefore shows both what was raised and when.
 */
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/media/SoundMixer.h"
#include "library/settingsandservices/localization/LocalizedTextField.h"
#include "runtime/armature/WorldClock.h"
#include "runtime/sound/Mixer.h"
#include "support/RuntimeTest.h"
#include "support/SampleObjects.h"

namespace lunko::testing {
namespace {

class AnimationControllersTest : public RuntimeTest {
protected:
    // The armature is made by its member initializer, which runs before this body. Without the
    // clock its animations would not advance.
    AnimationControllersTest() { runtime().worldClock().add(armature->armature()); }

    // Each call adds a new sequence on the same armature and journal, so a test with several cases
    // has to clear the journal between them.
    Ref<AnimationSequenceController> sequenceOf(AnimationSequence names)
    {
        const auto sequence = make<AnimationSequenceController>(armature, std::move(names));
        sequence->animationStepCompleteEvent().set({this, [this](const std::string& name) { journal += name + ' '; }});
        sequence->animationSequenceCompleteEvent().set({this, [this] { journal += "complete "; }});
        sequence->animationSequenceStoppedEvent().set({this, [this] { journal += "stopped "; }});
        return sequence;
    }

    Ref<IArmature> armature = make<SimpleArmature>(make<Armature>(sampleRig()));
    std::string journal;
};

// The last step is announced by "complete" and not by its name: slide, shrink, wave gives "slide
// shrink complete ". Looping the last step takes effect only when another came before it, so
// "slide" alone ends and stops playing.
TEST_F(AnimationControllersTest, ASequenceReportsEachStepButTheLastAndLoopsOnlyALastThatHasAPredecessor)
{
    const struct {
        AnimationSequence names;
        bool isLastInLoop;
        const char* journal;
        bool playsOn;
    } cases[] = {{{"slide", "shrink", "wave"}, false, "slide shrink complete ", false},
                 {{"slide", "wave"}, true, "slide complete ", true},
                 {{"slide"}, true, "complete ", false}};
    for (const auto& each : cases) {
        journal.clear();
        const auto sequence = sequenceOf(each.names);
        if (each.isLastInLoop)
            sequence->setLastAnimationAsLoop();
        sequence->playAnimationSequence();
        wait(5000);
        EXPECT_EQ(journal, each.journal);
        EXPECT_EQ(armature->armature()->isPlaying(), each.playsOn);
    }
}

TEST_F(AnimationControllersTest, ASequenceGoesNoFurtherOnceStoppedOrTakenOver)
{
    const auto sequence = sequenceOf({"slide", "wave"});
    sequence->playAnimationSequence();
    wait(500);
    // Another controller takes over the armature in the middle of the first step. The sequence
    // must then give up without raising any of its events.
    make<AnimationController>(armature)->play("slide");
    wait(3000);
    EXPECT_EQ(journal, "");

    // Replaces the handler that wrote step names, so only "stopped " can reach the journal.
    // Stopping from inside the step event must keep "wave" from starting, which leaves "slide" as
    // the armature's current animation.
    sequence->animationStepCompleteEvent().set({this, [&] { sequence->stop(); }});
    sequence->playAnimationSequence();
    wait(3000);
    EXPECT_EQ(journal, "stopped ");
    EXPECT_EQ(armature->armature()->animationName(), "slide");
}

TEST_F(AnimationControllersTest, EachAnimationBringsItsOwnSoundAndTextOrNone)
{
    const Ref<SoundMixer> mixer = make<SoundMixer>();
    const Ref<LocalizedTextField> text = make<LocalizedTextField>(false);
    const auto controller = make<AnimationController>(armature, mixer->newSoundManager()->newSoundPlayer(), text);
    controller->setSoundForAnimation(sampleSound("whee", 300), "slide");
    controller->setTextForAnimation("Whee!", "slide");
    const auto isSounding = [] { return !runtime().mixer().playingSounds().empty(); };

    controller->play("slide");
    EXPECT_TRUE(isSounding());
    // Looping must carry the sound along: it is checked again after 5000, and the text has to stay
    // as well.
    controller->playInLoop("slide");
    wait(5000);
    EXPECT_TRUE(isSounding());
    EXPECT_EQ(text->text(), "Whee!");

    // No sound or text was set for "wave", so starting it has to silence and clear what "slide"
    // brought.
    controller->play("wave");
    EXPECT_FALSE(isSounding());
    EXPECT_EQ(text->text(), "");
}

} // namespace
} // namespace lunko::testing
