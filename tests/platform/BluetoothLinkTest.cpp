/*
 * Feeds the Bluetooth classes the status lines a native extension would post and checks the
 * events, errors and extension calls that follow. A scripted extension takes the place of the
 * native side: it returns prepared answers and keeps a record of its calls. report() is the way in
 * for connections, disconnections and controller data alike, and it returns events first and
 * errors after them.
 */
#include "ToyLinkTest.h"
#include "platform/toy/ble/OrvixBLEToy.h"
#include "platform/toyscanner/OrvixBLEToyScanner.h"

namespace lunko::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// An extension that answers as the test says and remembers what it was asked.
struct ScriptedExtension : ExtensionContext {
    ExtensionValue call(std::string_view function, const ExtensionArguments& arguments) override
    {
        calls.emplace_back(function, arguments);
        // A function without a prepared answer gets a default-constructed value, because
        // operator[] adds the missing entry.
        return answers[std::string(function)];
    }

    using ExtensionContext::postStatus;

    std::map<std::string, ExtensionValue> answers;
    std::vector<std::pair<std::string, ExtensionArguments>> calls;
};

class BluetoothLinkTest : public ToyLinkTest {
protected:
    BluetoothLinkTest()
    {
        host().extensions().add("com.orvix.platform.ane", [extension = _extension.get()] { return refTo(extension); });
        configure({{"Button", "button"},
                   {"Hotspot", "hotspot"},
                   {"Motion", "accelerometer"},
                   {"Piezo", "piezo"},
                   {"Lights", "led"}});
        watch(OrvixBLEToyScanner::bleToyScanner());
    }

    // Replaces the list of controllers that the extension will give. It is asked for when a toy
    // connects, so a test has to call this before connect().
    void configure(const std::vector<std::pair<std::string, std::string>>& controllers)
    {
        std::vector<ExtensionRecord> records;
        records.reserve(controllers.size());
        for (const auto& [alias, type] : controllers)
            records.push_back({{"alias", alias}, {"type", type}});
        _extension->answers["_OrvixBLEToyGetConfiguredControllers"] = records;
    }

    /// The events and then the errors that the status leads to.
    Lines report(const std::string& code, const std::string& level)
    {
        _extension->postStatus(code, level);
        // Events and errors are collected after pending work is done, so the result belongs to
        // this status line alone.
        settle();
        Lines outcome = takeHeard();
        std::ranges::copy(takeErrors(), std::back_inserter(outcome));
        return outcome;
    }

    Lines connect(const std::string& level = "toy") { return report("_OrvixBLEToyScannerToyConnected", level); }
    Lines send(const std::string& line) { return report("_OrvixBLEToyControllerEvent", line); }

    Ref<ScriptedExtension> _extension = make<ScriptedExtension>();
};

TEST_F(BluetoothLinkTest, EachStatusLineGivesOneEventOrOneError)
{
    // The alias ends at the first comma, and the rest of the level is dropped.
    ASSERT_THAT(connect("toy,ignored"), ElementsAre("CONNECTED toy"));

    // Fields are read as numbers in the loose manner of a script: an empty one counts as 0,
    // surrounding spaces are allowed, and "1x" or a missing field is NaN. Whole-number fields drop
    // the fraction and wrap at 32 bits, so 2147483648 turns into -2147483648 and a piezo value of
    // -1 into 4294967295, while NaN gives 0. Aliases are taken literally, with their case and
    // spaces.
    const std::pair<const char*, const char*> CASES[] = {
        {"toy,Button,0", "BUTTON_DOWN"},
        {"toy,Button,1", "BUTTON_UP"},
        {"toy,Button,", "BUTTON_DOWN"},
        {"toy,Button,2", "BLEButtonController: unknown button state: 2"},
        {"toy,Button,1x", "BLEButtonController: unknown button state: NaN"},
        {"toy,Button", "BLEButtonController: unknown button state: NaN"},
        {"toy,Hotspot,shop,fireman,1", "TAG_ATTACHED [shop] [fireman]"},
        {"toy,Hotspot,shop,fireman,0", "TAG_DETACHED [shop] [fireman]"},
        {"toy,Hotspot, shop,chef, 1 ", "TAG_ATTACHED [ shop] [chef]"},
        {"toy,Hotspot,shop,chef,0.5", "BLEHotspotController: unknown update type: 0.5"},
        {"toy,Motion,0.5,-1,+9.8,12.7", "ACCELEROMETER_UPDATE 0.5 -1 9.8 12"},
        {"toy,Motion,0,0,0,2147483648", "ACCELEROMETER_UPDATE 0 0 0 -2147483648"},
        {"toy,Piezo,-1", "PIEZO_UPDATE 4294967295"},
        {"toy,Piezo,3.9", "PIEZO_UPDATE 3"},
        {"toy,Piezo,1e30", "PIEZO_UPDATE 0"},
        {"toy,Piezo,loud", "PIEZO_UPDATE 0"},
        {"toy,button,0", "OrvixToy: unknown toy controller for alias: button"},
        {"toy,Lights,1", "OrvixToy: toy controller is of another kind: Lights"},
        {"other,Button,0", "BLEToyNativeController: unknown toy with alias: other"},
    };
    for (const auto& [line, outcome] : CASES)
        EXPECT_THAT(send(line), ElementsAre(::testing::EndsWith(outcome))) << line;
}

TEST_F(BluetoothLinkTest, OnlyTheLatestToyOfAnAliasIsReached)
{
    EXPECT_THAT(send("toy,Button,0"), IsEmpty()) << "nobody listens before the first toy";
    connect();
    // Holding the first toy keeps its address from being used again, so the comparison below
    // really tells two objects apart. It also shows that a toy still in memory no longer receives
    // lines.
    const Ref<OrvixToy> first = _toy;
    EXPECT_THAT(report("_OrvixBLEToyDisconnected", "toy"), ElementsAre("DISCONNECTED toy"));

    connect();
    EXPECT_NE(_toy, first);
    EXPECT_THAT(send("toy,Button,0"), ElementsAre("BUTTON_DOWN"));
}

TEST_F(BluetoothLinkTest, AKindThatBluetoothLacksStopsTheConnection)
{
    configure({{"Button", "button"}, {"Reader", "rfid"}});
    EXPECT_THAT(connect(), ElementsAre(::testing::EndsWith("BLEToyControllerFactory: unknown controller type: rfid")));
    // Neither an event nor an error comes back. An unknown toy would have led to an error, as the
    // case of "other" shows above.
    EXPECT_THAT(send("toy,Button,0"), IsEmpty()) << "the toy is known, with the controllers made before the failure";
}

TEST_F(BluetoothLinkTest, CallsReachTheExtensionByName)
{
    _extension->answers["_OrvixBLEToyGetSerialNumber"] = "42";
    _extension->answers["_OrvixBLEToyDisconnect"] = 7;
    OrvixBLEToyScanner::bleToyScanner().connectToy("{}");
    connect();
    OrvixBLEToyScanner::bleToyScanner().stop();
    EXPECT_EQ(_toy->serialNumber(), "42");
    // An answer that isn't a string counts as no serial number. The number is asked for anew on
    // each call, which is why the function stands twice in the expected list.
    _extension->answers["_OrvixBLEToyGetSerialNumber"] = 42;
    EXPECT_EQ(_toy->serialNumber(), std::nullopt);
    // The map crosses to the extension as one flat list of names and values in turn, with the
    // whole number 1 passed as 1.0.
    _toy->ledControllerWithAlias("Lights")->setLEDsState({{"green", 0.5}, {"red", 1}});
    EXPECT_EQ(std::static_pointer_cast<OrvixBLEToy>(_toy)->disconnect(), 7);
    settle();

    const decltype(_extension->calls) expected = {
        {"_OrvixBLEToyScannerConnectToy", {"{}"}},
        {"_OrvixBLEToyGetConfiguredControllers", {"toy"}},
        {"_OrvixBLEToyScannerStop", {}},
        {"_OrvixBLEToyGetSerialNumber", {"toy"}},
        {"_OrvixBLEToyGetSerialNumber", {"toy"}},
        {"_OrvixBLEToySetLEDsState", {"toy", "Lights", ExtensionMixedList{"green", 0.5, "red", 1.0}}},
        {"_OrvixBLEToyDisconnect", {"toy"}},
    };
    // Compares names, arguments and order at once, so an additional call to the extension would
    // fail here too.
    EXPECT_EQ(_extension->calls, expected);
    // Asking for a disconnection reports nothing by itself; the event comes with the status line
    // that the extension posts.
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(BluetoothLinkTest, LookupsCheckAliasAndKind)
{
    // Two controllers share one alias, and the later one is found: the button lookup succeeds,
    // while asking for a piezo fails on the kind and not on the alias.
    configure({{"Button", "piezo"}, {"Button", "button"}});
    connect();
    EXPECT_EQ(_toy->buttonControllerWithAlias("Button")->toy(), _toy);
    EXPECT_THROW(_toy->piezoControllerWithAlias("Button"), ToyTypeConversionError);
    EXPECT_THROW(_toy->buttonControllerWithAlias("button"), OrvixToyError);
}

TEST_F(BluetoothLinkTest, ADispatchWorksOnTheListenersAsTheyStood)
{
    connect();
    const auto button = _toy->buttonControllerWithAlias("Button");
    Owner first, removed, added;
    std::string calls;
    const auto change = [&] {
        calls += "f";
        button->removeEventListener(ButtonControllerEvent::DOWN, &removed);
        button->addEventListener(ButtonControllerEvent::DOWN, {&added, [&] { calls += "a"; }});
    };
    button->addEventListener(ButtonControllerEvent::DOWN, {&first, change});
    button->addEventListener(ButtonControllerEvent::DOWN, {&removed, [&] { calls += "r"; }});

    for (int press = 0; press < 3; ++press)
        send("toy,Button,0");
    // The first press gives "fr": the removed listener is still called and the added one has to
    // wait. The next two give "fa" each, so adding the same listener again doesn't make it run
    // twice.
    EXPECT_EQ(calls, "frfafa");
}

} // namespace
} // namespace lunko::testing
