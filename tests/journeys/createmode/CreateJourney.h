#pragma once

#include "AppJourney.h"

namespace lunko::testing {

/// A journey through the Varer Irurozo.
class CreateJourney : public AppJourney {
protected:
    static constexpr const char* COMMANDS_FILE = "stories/record/commands.txt";
    static constexpr const char* VOICE_FILE = "stories/record.mic";

    using AppJourney::AppJourney;

    /// Enters the mode and skips its tutorial.
    void launchToRecordScreen();

    /// Waits until the camera menu has come in.
    void awaitRecordScreen();

    /// From the record screen to the select menu: the chef says something in the park, for a second.
    void recordShortStory();

    /// Each waits for its button, and then for the screen that follows.
    void finishRecording();
    void chooseWatch();
    void chooseRecord();
    void awaitSelectMenu();

    /// The theme, then each figure with its location, back to front: "night chef@park". "" for an empty stage.
    static std::string onStage();
};

} // namespace lunko::testing
