/*
 * Leads from the launch to the record, select and watch screens and reads back what stands on the
 * stage. Each step waits for the animation of the screen it leads to, so the next one can tap at
 * once; the steps have to be called in the order of the screens.
 */
#include "createmode/CreateJourney.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::testing {

void CreateJourney::launchToRecordScreen()
{
    launchInto(Mode::Create);
    require(until(10000, "93_narration"));
    wait(600);
    tap("x_bt");
    awaitRecordScreen();
}

void CreateJourney::awaitRecordScreen()
{
    require(untilSeen(5000, "create_record", "create_enter"));
    require(untilSeen(5000, "create_record", "create_idle"));
}

void CreateJourney::recordShortStory()
{
    place("chef", "park");
    wait(1000);
    finishRecording();
    lift("chef", "park");
}

void CreateJourney::finishRecording()
{
    tap("finish_bt");
    awaitSelectMenu();
}

void CreateJourney::awaitSelectMenu()
{
    require(untilSeen(60000, "create_select", "idle"));
}

void CreateJourney::chooseWatch()
{
    tap("watch_bt");
    require(untilSeen(5000, "create_watch", "open_screen"));
}

void CreateJourney::chooseRecord()
{
    tap("replay_bt");
    awaitRecordScreen();
}

std::string CreateJourney::onStage()
{
    std::string text;
    for (const char* theme : {"day", "night", "rain", "snow"})
        if (scene::armature(std::string("establishing_shot_") + theme))
            text += theme;

    // A figure counts only when its position equals a location's point exactly, so one that stands
    // elsewhere adds nothing. The outer loop keeps the order of the scene, which makes "day
    // painter@school fireman@shop" differ from the reverse.
    const auto town = make<LunkoTownBoardSet>();
    for (const scene::SeenArmature& seen : scene::armatures())
        for (const std::string& figure : town->figuresAliases())
            for (const std::string& location : town->locationsAliases())
                if (seen.name == figure + "_create" &&
                    seen.object->position() == town->getEstablishingShootLocationPoint(location))
                    text.append(" ").append(figure).append("@").append(location);
    return text;
}

} // namespace lunko::testing
