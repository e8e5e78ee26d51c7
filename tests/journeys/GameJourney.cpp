/*
 * Takes a game of the games mode from the launch to a chosen level, and checks that leaving it at
 * any given moment leaves nothing behind. startLevel() goes through the whole chain: unlock,
 * launch, start with the game's figure, skip the opening, choose the level. _isLaunched records
 * that the selection has been reached, so further levels start from there without another launch.
 */
#include "GameJourney.h"

#include "library/settingsandservices/SessionService.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/inject/Injector.h"
#include "runtime/text/TextField.h"

#include <algorithm>

namespace lunko::testing {
namespace {

constexpr int TABS_ON_A_PAGE = 15;

} // namespace

GameJourney::GameJourney(const Game& game, const TestDevice& device) : AppJourney(device), _game(game) {}

void GameJourney::restart(const TestDevice& device)
{
    // The restarted application is no longer at the selection, so the next startLevel() has to
    // launch again.
    _isLaunched = false;
    AppJourney::restart(device);
}

void GameJourney::startLevel(int level)
{
    // Unlocking comes first, so the level is open by the time the menu is shown.
    unlockUpTo(level);
    if (!_isLaunched)
        launchToSelection();
    startGame();
    skipOpening();
    chooseLevel(level);
}

void GameJourney::launchToSelection()
{
    launchInto(Mode::Games);
    require(until(5000, "25_start"));
    _isLaunched = true;
}

void GameJourney::startGame()
{
    // Earlier events are passed over, or the video of a previous round would satisfy the wait
    // below.
    events().skipToEnd();
    visit(_game.figure, _game.location);
    require(until(5000, "Paying video from URL"));
}

void GameJourney::touchSkipButton()
{
    // The button keeps its place unless the screen is too narrow, where it is sought 60 from the
    // edge: with the edge at 1800 the touch is at 1740, with 2000 it stays at 1893.
    touch({std::min(1893.0, scene::screenBounds().right() - 60), 53});
}

void GameJourney::skipOpening()
{
    touchSkipButton();
    require(untilSeen(5000, "level_menu", "menu_idle"));
}

void GameJourney::chooseLevel(int level)
{
    // On the first page only the arrow to the next one is on show: the right one, or the left in a language written
    // right to left.
    const char* nextPage = scene::bone("level_menu/arrow2/icon") ? "level_menu/arrow2" : "level_menu/arrow1";
    // Levels 1 to 15 need no turn, 16 to 30 one, and 31 needs two.
    for (int page = 0; page < (level - 1) / TABS_ON_A_PAGE; ++page) {
        tap(nextPage);
        wait(1000);
    }
    const std::string number = std::to_string(level);
    // The whole label must match, so looking for level 1 doesn't find 11.
    const auto showsNumber = [&](const scene::SeenArmature& tab) {
        return std::ranges::any_of(scene::shownWithin(*tab.object), [&](DisplayObject* shown) {
            const auto* label = dynamic_cast<const TextField*>(shown);
            return label && label->text() == number;
        });
    };
    const std::vector<scene::SeenArmature> open = scene::armatures("level_tab", "open_level_idle");
    // If no open tab shows the number, nothing is touched, and the wait below fails with the
    // number in its message.
    if (const auto tab = std::ranges::find_if(open, showsNumber); tab != open.end())
        touch(tab->bounds.center());
    require(until(5000, "Unlock screen level number selected: " + number));
}

void GameJourney::pressGamesButton()
{
    require(untilSeen(2000, "games_bt_ui", "idle"));
    tap("menu_bt");
}

void GameJourney::unlockUpTo(int level)
{
    make<Settings>()->setGameLevelsUnlocked(_game.key, level);
}

int GameJourney::unlockedLevel() const
{
    // A new Settings object is made for each question, so the answer is what has been stored, even
    // by the running application.
    return make<Settings>()->getGameLevelsUnlocked(_game.key);
}

void GameJourney::winPainterPathsFirstLevel()
{
    // Winning shows as the stored level going from 1 to 2, so level 1 must be the highest unlocked
    // at the start. The painter goes back and forth until then, at most 30 times.
    for (int tries = 0; tries < 30 && unlockedLevel() == 1; ++tries) {
        visit("painter", "park");
        wait(2000);
        visit("painter", "townsquare");
        wait(2000);
    }
    require(::testing::AssertionResult(unlockedLevel() == 2) << "the first level is not won");
}

void GameJourney::expectLeavingIsClean(const std::vector<Moment>& moments)
{
    // Each way must end at the games selection, because the next startLevel() begins there. That
    // is why the toolbar's way goes to the stories and back.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by the games button", [this] { pressGamesButton(); }},
        {"by the toolbar",
         [this] {
             chooseMode(Mode::Stories);
             chooseMode(Mode::Games);
         }},
        {"by losing the board", [this] { loseAndRegainBoard(); }},
    };

    // Without the guide, the selection is the same before the first game as after it.
    launchToToolbar();
    // This must come after the launch, which makes the injector, and before the games mode is
    // entered.
    injector().get<SessionService>()->setGamesFinished(1);
    chooseMode(Mode::Games);
    wait(2000);
    // The selection was reached without launchToSelection(), so the flag is set by hand; otherwise
    // startLevel() would launch a second time.
    _isLaunched = true;
    const std::size_t texturesBefore = stats().textureBytes;

    for (const auto& [way, leave] : ways) {
        // What the application makes at first use, and keeps, is no leak.
        leaveAt({.level = moments.at(0).level, .reach = [] {}}, leave);
        // Counted anew for each way, after one round that reaches nothing special, while the
        // textures are held against their size before the first game. The list of moments must not
        // be empty.
        const std::size_t objectsBefore = stats().objects;

        for (const Moment& moment : moments) {
            SCOPED_TRACE(moment.name + ", " + way);
            leaveAt(moment, leave);
            EXPECT_THAT(takeErrors(), ::testing::IsEmpty());
            EXPECT_THAT(playingSounds(), ::testing::IsEmpty());
            // Fewer objects than before are fine; only growth is a leak.
            EXPECT_LE(stats().objects, objectsBefore);
            EXPECT_LE(stats().textureBytes, texturesBefore);
        }
    }
}

void GameJourney::leaveAt(const Moment& moment, const std::function<void()>& leave)
{
    startLevel(moment.level);
    moment.reach();
    leave();
    // Sounds that belong to the leaving itself may still start during this pause, and are not held
    // against it.
    wait(1500);

    // Long enough for a forgotten timer to speak up, and short of the selection's first invitation.
    const std::vector<std::string> soundsSoFar = events(EventKind::Sound);
    wait(6000);
    // One more sound in the quiet time is a failure. The message is only put together then, when
    // the list has at least that one sound to name.
    EXPECT_EQ(events(EventKind::Sound).size(), soundsSoFar.size()) << events(EventKind::Sound).back();
}

} // namespace lunko::testing
