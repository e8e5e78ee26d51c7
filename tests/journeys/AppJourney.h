#pragma once

#include "support/Journey.h"

#include <gmock/gmock.h>

namespace lunko {
class IModeViewController;
class Injector;
} // namespace lunko

namespace lunko::testing {

/// The shapes of screen that a video's surround must fill: 16:9, 4:3 and 20:9.
inline constexpr Size SCREEN_SHAPES[] = {{1280, 720}, {1024, 768}, {1600, 720}};
std::string screenShapeName(const ::testing::TestParamInfo<Size>& shape);

/// The codes of the languages that LunkoTown offers, in the order of its language menu.
std::vector<std::string> languageCodes();

/// In the order of the toolbar.
enum class Mode { Stories, Games, Create, Videos };

/// A story of the edition, as `STORIES` tells it, with the narrations by which the stories mode's selection calls its
/// figure, as `NARRATIONS` names them. A story that moves to another location comes with lines of its own, while the
/// earlier story and its lines stay in the content for the applications on devices.
struct EditionStory {
    std::string figure;
    std::string location;
    /// Asks for the figure at the story's location.
    std::string invitation;
    /// Greets the figure put anywhere else, and then tells where to put it.
    std::string options;
    std::string locationOptions;

    std::string name() const { return figure + '_' + location; }
    friend std::ostream& operator<<(std::ostream& out, const EditionStory& story) { return out << story.name(); }
};

/// In the order of `STORIES`.
const std::vector<EditionStory>& editionStories();
/// The file of a narration of the stories mode, below the content's root.
std::string storiesModeNarration(std::string_view name, const std::string& language = "en");

/// A journey through LunkoTown itself. Its steps throw when the application does not follow, which ends the test.
class AppJourney : public Journey {
public:
    /// Leaves the storage as a finished first run would: the questions answered, and that language's content there.
    void install(const std::string& language = "en");

    /// Installs, unless the test has, then launches and waits until the main menu asks for the button.
    void launchToMainMenu();
    /// On from there through the tutorial, until the toolbar is on show.
    void launchToToolbar();
    /// On from there into a mode.
    void launchInto(Mode mode);

    /// From the tutorial's start to the toolbar, by the shortest road: its skip button.
    void playTutorial();
    /// The long road, a scene at a time. The first two return when the next is ready for the board.
    void playStartScene();
    void playLocationsScene();
    void playFriendsScene();
    /// Calls the toolbar with the board's button, unless it is on show, and picks the mode. It returns in the frame in
    /// which the toolbar has left and the mode is made.
    void chooseMode(Mode mode);
    /// Switches the board off, waits for the connection-lost screen, and switches it on again.
    void loseAndRegainBoard();

    static bool isToolbarOnShow();
    /// How many pixels of the screen are black outside the window of the video that is playing.
    int blackPixelsAroundTheVideo();
    /// The analytics screen that was opened last.
    std::string currentScreen() const;
    /// The running application's composition, for the few states that no control leads to.
    Injector& injector();
    /// The mode on show, which throws unless it is of that class.
    template <class Mode>
    Mode& currentMode()
    {
        return dynamic_cast<Mode&>(currentModeController());
    }

    /// Throws a failure that the result describes.
    static void require(const ::testing::AssertionResult& result);

protected:
    IModeViewController& currentModeController();

    explicit AppJourney(const TestDevice& device = {.isOnline = true});
};

} // namespace lunko::testing
