/*
 * Checks sound players, the managers that own them, and reminders that repeat a sound at growing
 * intervals. A mixer makes managers and a manager makes players, so destroying a manager ends its
 * players while the mixer's background music goes on. Time is moved on by waiting, and results are
 * read from a journal of events, the log of started sounds or the mixed output.
 */
#include "library/media/SoundMixer.h"
#include "library/media/TimedSoundPlayer.h"
#include "runtime/sound/Mixer.h"
#include "support/RuntimeTest.h"
#include "support/SampleObjects.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;

class SoundPlayersTest : public RuntimeTest {
protected:
    void follow(const Ref<IPlayingSound>& playing, const std::string& name)
    {
        playing->completeEvent().setOneTime({this, [this, name] { journal += name + ":complete "; }});
        playing->stoppedEvent().setOneTime({this, [this, name] { journal += name + ":stopped "; }});
    }

    /// The whole seconds at which sounds start, during that many.
    std::vector<int> startsWithin(int seconds)
    {
        std::vector<int> starts;
        for (int second = 1; second <= seconds; ++second) {
            // Compares the log before and after each second, so a sound started before this method
            // was called is not listed.
            const std::size_t before = events(EventKind::Sound).size();
            wait(1000);
            if (events(EventKind::Sound).size() > before)
                starts.push_back(second);
        }
        return starts;
    }

    // Declaration order matters here, as each of these three is made from the one before.
    Ref<SoundMixer> mixer = make<SoundMixer>();
    Ref<ISoundManager> manager = mixer->newSoundManager();
    Ref<ISoundPlayer> player = manager->newSoundPlayer();
    std::string journal;
};

TEST_F(SoundPlayersTest, APlayerPlaysOneSoundAtATimeAndCompletesAfterTheLastRepetition)
{
    follow(player->playSound(sampleSound("a", 1000)), "a");
    // Starting b on the same player stops a. Three rounds of 1000 end at 3000, so b is unfinished
    // at 2900 and complete at 3100. The stop() after that still reports b as stopped.
    follow(player->playSound(sampleSound("b", 1000), 0, 3), "b");
    wait(2900);
    EXPECT_EQ(journal, "a:stopped ");
    wait(200);
    player->stop();
    player->stop();
    EXPECT_EQ(journal, "a:stopped b:complete b:stopped ");
}

TEST_F(SoundPlayersTest, DestroyingAManagerSilencesItsPlayersButNotTheMusic)
{
    mixer->backgroundMusicPlayer()->playSound(sampleSound("music", 100, 0.5F));
    player->playSound(sampleSound("a", 100), 0, ISoundPlayer::ENDLESS);
    manager->newSoundPlayer()->destroy();
    // The manager is destroyed from the completion of a sound on one of its own players, while
    // another of them plays endlessly.
    manager->newSoundPlayer()->playSoundThen(sampleSound("b", 3000), {this, [this] { manager->destroy(); }});
    wait(1000);
    EXPECT_THAT(runtime().mixer().playingSounds(), ElementsAre("music", "a", "b"));

    wait(3000);
    // The endless sound is silent by now and the music alone makes up the 0.25.
    EXPECT_EQ(host().listen(100).back().left, 0.25F);
    EXPECT_THROW(player->playSound(sampleSound("c", 100)), Error);
    EXPECT_THROW(player->destroy(), Error);
}

TEST_F(SoundPlayersTest, RemindersComeAtDoublingIntervalsUntilRestartedOrStopped)
{
    const auto reminder = TimedSoundPlayerFactory::singleSound(player, sampleSound("a", 1500), 8000);
    reminder->start();
    // The starts lie 16 and 32 seconds apart, each gap twice the one before. A restart goes back
    // to the first interval of 8, so 8 and 8 + 16 = 24 follow.
    EXPECT_THAT(startsWithin(70), ElementsAre(10, 26, 58));

    reminder->restart();
    EXPECT_THAT(startsWithin(30), ElementsAre(8, 24));

    reminder->start();
    reminder->stop();
    EXPECT_THAT(startsWithin(200), ElementsAre());
}

TEST_F(SoundPlayersTest, ACountedReminderGoesRoundItsSoundsInOneOrder)
{
    const auto reminder = make<TimedSoundPlayer>(
        player, std::vector{sampleSound("a", 100), sampleSound("b", 100), sampleSound("c", 100)}, 1000, 4);
    // Makes the first sound wait for one interval too. With gaps of 1, 2, 4 and 8 seconds the
    // starts fall at 1, 3, 7 and 15, and the limit of four prevents one at 31.
    reminder->delayFirstSound();
    reminder->start();
    EXPECT_THAT(startsWithin(60), ElementsAre(1, 3, 7, 15));

    const std::vector<std::string> played = events(EventKind::Sound);
    // The order of the three sounds is left open, but the fourth start must begin the same round
    // again.
    EXPECT_THAT(std::vector(played.begin(), played.begin() + 3), ::testing::UnorderedElementsAre("a", "b", "c"));
    EXPECT_EQ(played[3], played[0]);
}

} // namespace
} // namespace lunko::testing
