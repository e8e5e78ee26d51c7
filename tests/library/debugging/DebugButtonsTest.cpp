/*
 * Taps the debugging buttons at stage coordinates and checks what each tap sets off: an event for
 * the cheat button, a mail received by the test server for the log button.
 */
#include "library/debugging/DebugButtons.h"

#include "ComposedTest.h"
#include "library/settingsandservices/logging/FileTraceLogger.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/display/Stage.h"
#include "tools/server/Server.h"

namespace lunko::testing {
namespace {

class DebugButtonsTest : public ComposedTest {
protected:
    DebugButtonsTest() : ComposedTest({.isOnline = true, .mailApiKey = "key-0123456789abcdef0123456789abcdef"}) {}
};

TEST_F(DebugButtonsTest, TheOneCheatButtonRaisesItsEventWhereItWasPlacedLast)
{
    injector.get<ICheater>()->addUI(runtime().stage().overlay(), 100, 100);
    // No handler is set yet, so this tap must pass without effect.
    host().tap({110, 106});

    int clicks = 0;
    injector.get<ICheater>()->clickEvent().set({this, [&] { ++clicks; }});
    // Adding the button again moves it: the old spot no longer reacts, and the new one raises a
    // single click.
    injector.get<ICheater>()->addUI(runtime().stage().overlay(), 300, 200);
    host().tap({110, 106});
    EXPECT_EQ(clicks, 0);
    host().tap({310, 206});
    EXPECT_EQ(clicks, 1);
}

TEST_F(DebugButtonsTest, EachClickOnTheMailButtonMailsTheLogAsItIsThen)
{
    // The mail carries the log file, so the logger that writes it must be in place before the
    // first click.
    LogManager::setLogger(make<FileTraceLogger>("log.txt"));
    injector.get<ILogEmailSender>()->addUI(runtime().stage().overlay(), 0, 0);
    for (int click = 0; click < 2; ++click) {
        LogManager::getLogger<DebugButtonsTest>().debug("One more line");
        host().tap({10, 6});
        // Lets the mail reach the server before the next line is logged.
        wait(100);
    }

    const auto mails = server().journal().entries();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[0]["fields"]["subject"], "Logger Service Lunko: Log File");
    // A line is written before each click, so the second file must be larger than the first.
    EXPECT_LT(mails[0]["files"][0]["size"], mails[1]["files"][0]["size"]);
}

} // namespace
} // namespace lunko::testing
