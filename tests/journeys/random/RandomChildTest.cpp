/*
 * Lets a random child loose on the application and checks that no errors are reported and, in the
 * modes and games, that objects and textures do not pile up. Seed and playing time come from the
 * environment, and the seed also decides the simulated device. The first test measures at rest,
 * plays in rounds from a fixed start and measures again after each. The second plays in the first
 * run, the menu and the tutorial, with a restart after each run.
 */
#include "RandomChild.h"

#include "GameJourney.h"

#include <cstdlib>

namespace lunko::testing {
namespace {

/// scripts/soak sets these for its long runs.
int setting(const char* name, int usual)
{
    // An unset variable gives the usual value. Text that is no number makes std::stoi throw while
    // the constants below are being initialised, before any test runs.
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

const int SEED = setting("LUNKO_CHILD_SEED", 1);
const Milliseconds PLAYING_TIME = setting("LUNKO_CHILD_MINUTES", 8) * 60000.0;

TestDevice deviceOfSeed()
{
    // Odd seeds play on Android and even ones on iOS, and every seventh has no microphone: 7 is
    // Android without one, 14 is iOS without one.
    return {.kind = SEED % 2 == 0 ? DeviceKind::Ios : DeviceKind::Android,
            .isOnline = true,
            .microphone = SEED % 7 == 0 ? MicrophoneInput::None : MicrophoneInput::Tone,
            .seed = static_cast<std::uint64_t>(SEED)};
}

struct Start {
    const char* name;
    Mode mode;
    const Game* game = nullptr;

    // The parameter's printed form becomes part of the test's name, so names must stay free of
    // spaces and punctuation.
    friend std::ostream& operator<<(std::ostream& out, const Start& start) { return out << start.name; }
};

const Start STARTS[] = {{"Stories", Mode::Stories},
                        {"Games", Mode::Games},
                        {"Create", Mode::Create},
                        {"Videos", Mode::Videos},
                        {"DoraTag", Mode::Games, &DORA_TAG},
                        {"CloudBuster", Mode::Games, &CLOUD_BUSTER},
                        {"PainterPath", Mode::Games, &PAINTER_PATH},
                        {"RecipeRace", Mode::Games, &RECIPE_RACE}};

class RandomChildTest : public GameJourney, public ::testing::WithParamInterface<Start> {
protected:
    // The base class needs a game even where only a mode is played. DORA_TAG fills the place then,
    // and goToStart() starts no level.
    RandomChildTest() : GameJourney(GetParam().game ? *GetParam().game : DORA_TAG, deviceOfSeed()) {}

    /// From anywhere, and by way of another mode so that this one is made anew.
    void goToStart()
    {
        chooseMode(GetParam().mode == Mode::Stories ? Mode::Games : Mode::Stories);
        chooseMode(GetParam().mode);
        wait(3000);
        if (GetParam().game)
            startLevel(1 + random.below(GetParam().game->levels));
    }

    /// Measured on the connection-lost screen, where no mode is left and nothing comes or goes.
    tools::Driver::Stats statsAtRest()
    {
        driver().setBoardOn(false);
        wait(20000);
        const tools::Driver::Stats atRest = stats();
        driver().setBoardOn(true);
        require(until(10000, isToolbarOnShow));
        return atRest;
    }

    Random random{static_cast<std::uint64_t>(SEED)};
};

TEST_P(RandomChildTest, BreaksNothingLeaksNothingAndAlwaysFindsTheToolbar)
{
    // Services that are made at first use and then kept, and each long-lived player's last sound.
    constexpr std::size_t MADE_ONCE = 24;

    launchToSelection();
    goToStart();
    // Taken after one visit to the start, so that what the first visit loads is already counted.
    const tools::Driver::Stats before = statsAtRest();

    RandomChild child(driver(), SEED);
    for (const Milliseconds end = now() + PLAYING_TIME; now() < end;) {
        goToStart();
        // A round lasts up to two and a half minutes, and the last may run past the end of the
        // playing time.
        child.play(random.next() * 150000);
        ASSERT_THAT(takeErrors(), ::testing::IsEmpty());
        chooseMode(Mode::Stories);

        const tools::Driver::Stats after = statsAtRest();
        // Compared with the first measurement and not the previous one, so even a leak of one
        // object per round adds up and in time exceeds the allowance.
        ASSERT_LE(after.objects, before.objects + MADE_ONCE);
        ASSERT_LE(after.textureBytes, before.textureBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(From, RandomChildTest, ::testing::ValuesIn(STARTS), ::testing::PrintToStringParamName());

class RandomChildAtTheStartTest : public AppJourney {
protected:
    RandomChildAtTheStartTest() : AppJourney(deviceOfSeed()) {}
};

TEST_F(RandomChildAtTheStartTest, BreaksNothingInTheFirstRunTheMenuOrTheTutorial)
{
    constexpr Milliseconds ONE_RUN = 120000;
    // Eight minutes give four runs, 0 to 3. Run 0 meets an empty storage, and the installation
    // before run 1 takes the later ones past the first-run screens.
    for (int run = 0; run * ONE_RUN < PLAYING_TIME; ++run) {
        if (run == 1)
            install();
        launch();
        // Each run gets a seed of its own: seed 1 plays with 1000, 1001, 1002 and so on.
        RandomChild(driver(), SEED * 1000 + run).play(ONE_RUN);
        ASSERT_THAT(takeErrors(), ::testing::IsEmpty()) << "in run " << run;
        restart();
    }
}

} // namespace
} // namespace lunko::testing
