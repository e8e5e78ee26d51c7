/*
 * Drives a small application through the text commands of LineProtocol and checks the JSON
 * answers. The application logs touches, timers and activation to the console, and the fixture
 * sends the virtual board's lines there too, so a single event log shows the effect of a command
 * in order. Most expectations follow from the positions in formRig() and the scale and offset that
 * the application gives the form. Commands name places in the form's own units, not in screen
 * pixels.
 */
#include "host/common/extensions/BluetoothStandIn.h"
#include "host/raster/Png.h"
#include "runtime/core/EventLoop.h"
#include "runtime/display/Renderer.h"
#include "runtime/display/Stage.h"
#include "runtime/extensions/Extension.h"
#include "runtime/storage/Storage.h"
#include "runtime/text/TextField.h"
#include "runtime/text/TextInput.h"
#include "support/Journey.h"
#include "tools/drive/LineProtocol.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

// A bone shows one display with a frame of 200 by 100. Since its corner is the bone's position, a
// bone at (400, 100) covers x 400 to 600 and y 100 to 200.
BoneData boneAt(std::string name, float x, float y, std::shared_ptr<const ArmatureData> armature = {})
{
    return {.name = std::move(name),
            .rest = {.x = x, .y = y},
            .displays = {{.armature = std::move(armature), .drawing = {.frame = {0, 0, 200, 100}}}}};
}

std::shared_ptr<const ArmatureData> formRig()
{
    const auto button = std::make_shared<ArmatureData>(
        ArmatureData{"button", {boneAt("face", 0, 0)}, {{.name = "idle", .duration = 1, .playCount = 0}}, "idle"});
    // The later bone is in front: "cover" spans (450, 420) to (650, 520) and so hides the middle
    // of "covered" at (500, 450). "far" lies left of the screen. The space that ends "name " is
    // part of the bone's name, though commands write it without.
    return std::make_shared<ArmatureData>(
        ArmatureData{"form",
                     {boneAt("yes", 400, 100, button), boneAt("no", 800, 100, button), boneAt("far", -900, 100, button),
                      boneAt("hidden", 1200, 100, button), boneAt("covered", 400, 400), boneAt("cover", 450, 420),
                      boneAt("name ", 400, 700)}});
}

/// A form on the canvas of a 4:3 screen, which logs all that happens to it.
class SmallApplication final : public virtual Object {
public:
    SmallApplication()
    {
        const auto form = runtime().stage().displayList().addChild(make<Armature>(formRig()));
        // A design x becomes x * 0.5 - 128 on the canvas. So 800 lands at 272, while 100 lands at
        // -78, off the screen.
        form->setScale(0.5);
        form->setX(-128);
        form->bone("hidden")->setVisible(false);
        form->bone("name ")->setDisplay(make<TextInput>(300, 50, TextFormat{}));
        form->addChild(make<TextField>(2048, 50, "Title", TextFormat{.align = TextAlign::Center}));
        // Only these three log a release. The name is captured by value because the handlers
        // outlive the loop.
        for (const std::string name : {"yes", "no", "cover"})
            form->bone(name)->touched.add({this, [name](const TouchEvent& touch) { logRelease(touch, name); }});

        // The first launch finds no entry and leaves one, so a later launch on the same storage
        // greets differently.
        log(runtime().storage().exists("visited") ? "welcome back" : "welcome");
        runtime().storage().save("visited", "");
        runtime().deactivated.add({this, [] { log("away"); }});
        runtime().activated.add({this, [] { log("back"); }});
        // The byte FF is never valid in UTF-8. It has to reach the JSON answer as the replacement
        // character instead of breaking it.
        runtime().loop().after(1000, {this, [] { log("tick \xFF"); }});
        runtime().loop().after(2000, {this, [] { log("tick"); }});
        runtime().renderer().start();
        _board = runtime().extensions().createContext(host::BluetoothStandIn::IDENTIFIER);
        // The figure and locations that "place" and "lift" accept come from this call; a name that
        // is not in it is refused.
        _board->call("_OrvixBLEToyScannerConnectToy",
                     {R"({"controllers": [{"type": "hotspot", "alias": "Hotspot", "hotspots": {"park": 1, "shop": 0},
                                           "elements": {"chef": 198}}]})"});
    }

private:
    static void log(const std::string& line) { runtime().writeConsole(line); }
    static void logRelease(const TouchEvent& touch, const std::string& name)
    {
        if (touch.phase == TouchPhase::Ended)
            log(name);
    }

    Ref<ExtensionContext> _board;
};

class DriverTest : public Journey {
protected:
    // The base gets a way to make the application, not a finished one, because every launch needs
    // a new object.
    DriverTest() : Journey([] { return make<SmallApplication>(); }, {.size = {768, 577}})
    {
        launch();
        host().extensions().board().lineSent.add({this, [](const std::string& line) { runtime().writeConsole(line); }});
    }

    Json ask(std::string_view line)
    {
        // Kept between questions, because it must remember which events it has already reported or
        // matched.
        if (!_protocol)
            _protocol.emplace(driver());
        return Json::parse(_protocol->answer(line));
    }

private:
    std::optional<tools::LineProtocol> _protocol;
};

TEST_F(DriverTest, EachAnswerHoldsTheEventsSinceTheLastAndUntilMatchesEachOnce)
{
    EXPECT_EQ(ask("wait 1500"), R"({"ok": true, "now": 1500, "events": [
        {"t": 0, "kind": "log", "text": "welcome"}, {"t": 1000, "kind": "log", "text": "tick \uFFFD"}]})"_json);
    // The tick at 1000 was reported by the wait but not yet matched, so this returns at once,
    // without moving the clock or repeating the event.
    EXPECT_EQ(ask("until 5000 tick"), R"({"ok": true, "now": 1500, "events": []})"_json);
    // The first tick is used up now, so this runs on to the one at 2000. The carriage return at
    // the end is not part of the text sought.
    EXPECT_EQ(ask("until 5000 tick\r")["now"], 2000);

    // No tick is left, so the time runs out at 2000 + 250 = 2250.
    const Json timedOut = ask("until 250 tick");
    EXPECT_EQ(timedOut["ok"], false);
    EXPECT_EQ(timedOut["now"], 2250);

    runtime().loop().post({this, [] { throw Error("broken"); }});
    EXPECT_EQ(ask("wait 0")["events"][0], R"({"t": 2250, "kind": "error", "text": "broken"})"_json);
    // An uncaught error that stays untaken would fail the test, even though the answer has
    // reported it.
    takeErrors();
}

TEST_F(DriverTest, ActionsReachTheApplication)
{
    for (const char* line :
         {"tap face", "tap yes/face", "tap form/no/face", "touch 640 510", "touch 660 510", "place chef park",
          "lift chef park", "press", "line Piezo,1 2", "background", "foreground"})
        EXPECT_EQ(ask(line)["ok"], true) << line;
    // "tap face" fits both visible buttons and reaches the later one, "no". The touch at x 640
    // hits "cover", which ends at 650; the one at 660 hits nothing that logs.
    EXPECT_THAT(events(EventKind::Log),
                ElementsAre("welcome", "no", "yes", "no", "cover", "Hotspot,park,chef,1", "Hotspot,park,chef,0",
                            "Button,0", "Button,1", "Piezo,1 2", "away", "back"));

    const host::VirtualBoard& board = host().extensions().board();
    EXPECT_TRUE(board.isOn());
    ask("board off");
    EXPECT_FALSE(board.isOn());
}

TEST_F(DriverTest, WhatCannotBeDoneIsRefusedAndDoesNothing)
{
    // Paths run from the outside in, so "face/yes" finds nothing. "far" and "hidden" exist but
    // cannot be seen, which gives the same refusal as a name that does not exist.
    const std::pair<const char*, const char*> cases[] = {
        {"", "command is missing"},
        {"dance", "no command"},
        {"wait soon", "must be a number"},
        {"wait nan", "must be a number"},
        {"wait -1", "from 0"},
        {"wait 10 20", "too much"},
        {"until 100", "TEXT is missing"},
        {"tap hidden", "is visible"},
        {"tap far/face", "is visible"},
        {"tap face/yes", "is visible"},
        {"tap covered", "\"cover\" takes the touch"},
        {"touch 100 100", "off the screen"},
        {"type yes Ada", "no text input"},
        {"place chef", "LOCATION is missing"},
        {"place pirate park", "the board has no figure \"pirate\""},
        {"lift chef moon", "the board has no location \"moon\""},
        {"board maybe", "on or off"},
        {"shot /nowhere/shot.png", "cannot write"},
    };
    for (const auto& [line, error] : cases) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_THAT(answer.value("error", ""), HasSubstr(error));
    }
    // The clock and the log are as they were after the launch, so no refused command did part of
    // its work first.
    EXPECT_EQ(now(), 0);
    EXPECT_THAT(events(EventKind::Log), ElementsAre("welcome"));
}

TEST_F(DriverTest, TheSceneListsWhatIsVisibleInDesignUnits)
{
    ask("type name Someone élse");
    // Typing replaces the earlier text, and the two spaces inside the name survive the splitting
    // of the command.
    ask("type name Ada  Byron");
    const Json scene = ask("scene");
    // The form and the buttons "yes" and "no". The other two buttons are off the screen or
    // invisible.
    ASSERT_EQ(scene["armatures"].size(), 3u);
    EXPECT_EQ(scene["armatures"][0]["name"], "form");
    EXPECT_EQ(scene["armatures"][2],
              R"({"name": "button", "animation": "idle", "playing": true, "bounds": [800, 100, 200, 100]})"_json);
    EXPECT_EQ(scene["texts"], R"(["Ada  Byron", "Title"])"_json);
    EXPECT_EQ(scene::armatures("but*", "idle").size(), 2u);

    // The path has a space in it, so the command must take the whole rest of the line as its
    // argument.
    ask("shot " + scratchPath("a shot.png"));
    EXPECT_EQ(host::readPng(scratchPath("a shot.png")).pixels, host().screenshot().pixels);
    EXPECT_GT(ask("stats")["textureBytes"], 0);

    host().loseContext();
    EXPECT_EQ(ask("scene")["armatures"], Json::array());
}

TEST_F(DriverTest, AJourneyLaunchesAgainOnTheSameStorageAndLeavesNothingBehind)
{
    // Equal numbers after a second launch mean that the first application released what it had
    // made.
    const auto before = stats();
    launch();
    EXPECT_THAT(events(EventKind::Log), ElementsAre("welcome back"));
    EXPECT_EQ(stats(), before);
}

} // namespace
} // namespace lunko::testing
