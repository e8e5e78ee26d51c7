/*
 * Checks the mixer's output frame by frame and the completion notices of its channels. Rendering
 * or skipping moves the sound on at once, while notices arrive later through the loop, which runs
 * during wait.
 */
#include "runtime/sound/Mixer.h"

#include "runtime/storage/Storage.h"
#include "support/RuntimeTest.h"
#include "support/SampleObjects.h"

namespace lunko::testing {
namespace {

using MixerTest = RuntimeTest;

TEST_F(MixerTest, SoundsAddUpRepeatWithoutAGapAndNeverExceedFullScale)
{
    Mixer& mixer = runtime().mixer();
    mixer.play(sampleSound("a", 10, 0.5F), 0, 3, 0.5);
    mixer.play(sampleSound("b", 20, 0.9F), 10);

    std::vector<StereoFrame> frames(4 * 441);
    mixer.render(frames);
    // Each entry covers 441 frames, or 10 ms. Sound a gives 0.5 * 0.5 = 0.25 for three plays.
    // Sound b starts 10 ms in, so its last 10 ms add 0.9, and the sum of 1.15 is cut to 1.
    const float expected[] = {1, 0.25F, 0.25F, 0};
    for (std::size_t i = 0; i < frames.size(); ++i)
        ASSERT_EQ(frames[i].left, expected[i / 441]) << "frame " << i;
}

TEST_F(MixerTest, AChannelStoppedBetweenItsEndAndItsNoticeNeverCompletes)
{
    const Ref<SoundChannel> channel = runtime().mixer().play(sampleSound("a", 10));
    channel->completed.add({this, [] { ADD_FAILURE(); }});
    runtime().mixer().skip(SAMPLE_RATE);
    // The sound has run out, but the loop has not yet delivered its notice, which the stop must
    // still prevent.
    channel->stop();
    wait(100);
}

TEST_F(MixerTest, AFileThatCannotBeReadIsReportedOnceAndCompletesAsSilence)
{
    runtime().storage().save("rubbish.mp3", "not a sound");
    for (const char* file : {"missing.mp3", "rubbish.mp3"}) {
        const Ref<Sound> sound = Sound::fromFile(runtime().storage().url(file));
        int completions = 0;
        // An unreadable sound completes soon whatever its play count, and two plays of it report a
        // single error.
        for (const int playCount : {1, 1000000})
            runtime().mixer().play(sound, 0, playCount)->completed.add({this, [&] { ++completions; }});
        wait(1000);

        EXPECT_EQ(completions, 2) << file;
        EXPECT_EQ(takeErrors().size(), 1U) << file;
    }
}

} // namespace
} // namespace lunko::testing
