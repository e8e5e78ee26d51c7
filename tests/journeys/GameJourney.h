#pragma once

#include "AppJourney.h"

namespace lunko::testing {

/// A row of the games table, as a player and the stored settings know it.
struct Game {
    const char* name;
    const char* figure;
    const char* location;
    const char* key;
    int levels;
    const char* openingNarration;
};

inline constexpr Game DORA_TAG{"Dora Tag", "doctor", "townsquare", "CatcheMe", 26, "51_52_town_tag"};
inline constexpr Game PAINTER_PATH{"Painter Path", "painter", "shop", "PainterPath", 25, "58_59_painter_paths"};
inline constexpr Game CLOUD_BUSTER{"Cloud Buster", "fireman", "park", "Clouds", 25, "39_41_clouds_busters"};
inline constexpr Game RECIPE_RACE{"Recipe Race", "chef", "school", "RecipeRace", 25, "66_67_68_recipe_race"};

/// A journey through one game, reached as a child reaches it.
class GameJourney : public AppJourney {
public:
    /// A state of the game: what `reach` plays, from the frame in which the level was selected.
    struct Moment {
        std::string name;
        int level;
        std::function<void()> reach;
    };

    /// Unlocks the level and takes all the steps below, launching first unless the selection is there already. It
    /// returns in the frame in which the game is told the level, with nothing on the board.
    void startLevel(int level);

    /// Until the selection screen is ready for a figure.
    void launchToSelection();
    /// Puts the game's figure on its location and lifts it, and waits until the opening has begun.
    void startGame();
    /// Until the level menu is at rest.
    void skipOpening();
    /// Turns to the level's page and presses its tab.
    void chooseLevel(int level);
    /// As soon as it has come to rest.
    void pressGamesButton();

    void unlockUpTo(int level);
    /// As it is stored.
    int unlockedLevel() const;
    /// In Painter Path's first level, started, paints to and fro between two locations until the level is won and
    /// the next one is stored as open.
    void winPainterPathsFirstLevel();

    /// Leaves the game at each moment by the games button, by the toolbar and by losing the board, and expects no
    /// error, sound, object or texture to remain. For a test that has not launched yet.
    void expectLeavingIsClean(const std::vector<Moment>& moments);

protected:
    explicit GameJourney(const Game& game, const TestDevice& device = {.isOnline = true});

    const Game& game() const { return _game; }
    void touchSkipButton();
    void restart(const TestDevice& device) override;
    using AppJourney::restart;

private:
    void leaveAt(const Moment& moment, const std::function<void()>& leave);

    Game _game;
    bool _isLaunched = false;
};

} // namespace lunko::testing
