/*
 * Runs the showcase program and drives it from outside: commands go in as text, clicks and
 * screenshots go through the display, and results come back as lines of output and colours on the
 * screen. A local server gives the program a page whose script reports through the console, and
 * the tests wait for those reports as "page name=text". The first test follows one page from
 * loading through clicks and script calls to closing. The second goes through addresses that fail,
 * then asks a loaded page to try a popup, audio and a local file.
 */
#include "ShowcaseTest.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <gmock/gmock.h>

namespace lunko::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The third part of a message may hold colons itself: "lunko:ready:at 10:30" has to arrive as
// "page ready=at 10:30". The line without the prefix is there as console output that is no event.
constexpr const char* PAGE = R"html(<!DOCTYPE html>
<body style="margin: 0; height: 100vh; background: #00F" onclick="tell('click', event.x + ',' + event.y)">
<script>
    const tell = (name, text) => console.log(`lunko:${name}:${text}`)
    function paint(color, note) { document.body.style.background = color; tell('painted', note) }
    function pry(path) {
        alert('Hello')
        tell('popup', window.open('/page.html') !== null)
        tell('autoplay', new AudioContext().state)
        fetch('file://' + path).then(() => tell('file', 'read'), () => tell('file', 'refused'))
    }
    console.log('not an event')
    tell('ready', 'at 10:30')
</script>)html";

class WindowWebViewTest : public ShowcaseTest {
protected:
    WindowWebViewTest() : _server({.root = scratchPath("")})
    {
        _server.route("GET", "/page.html", [](auto&, auto& response) { response.set_content(PAGE, "text/html"); });
    }

    std::string urlOf(const std::string& path) const { return _server.url() + path; }
    std::string loadedLibraries()
    {
        // The kernel lists here each file mapped into the process, so a library shows up once it
        // is loaded. The program must have been started, since its id is part of the path.
        return tools::ChildProcess::run({"cat", "/proc/" + std::to_string(program().id()) + "/maps"});
    }

private:
    tools::Server _server;
};

TEST_F(WindowWebViewTest, APageShowsBetweenTheDisplayListAndTheOverlayAndTalksBothWays)
{
    start();
    command("quad ground list 0 0 1280 720 FF0000");
    command("quad badge overlay 600 400 200 200 00FF00");
    // Checked before the first web command and again after the page has loaded, which together
    // show that the engine is loaded on demand.
    EXPECT_THAT(loadedLibraries(), Not(HasSubstr("WebEngine")));

    send("web " + urlOf("/page.html"));
    ASSERT_TRUE(untilLine("page ready=at 10:30"));
    ASSERT_TRUE(untilLine("page loaded"));
    EXPECT_THAT(loadedLibraries(), HasSubstr("WebEngine"));
    ASSERT_TRUE(untilColor({100, 100}, BLUE));
    // One picture serves both checks. The page's corner is at 100,100, so 99,99 still shows the
    // ground, and 650,450 lies in the badge, which spans 600 to 800 by 400 to 600.
    const Bitmap screen = display().screenshot();
    EXPECT_EQ(colorAt(screen, {99, 99}), RED);
    EXPECT_EQ(colorAt(screen, {650, 450}), GREEN);

    // The engine drops the clicks that come in a page's first moments.
    EXPECT_TRUE(until([&] {
        // Each round clicks again until one click is reported. The page counts from its own
        // corner, so 300,200 on the screen is 200,100 to it.
        display().click({300, 200});
        return program().output().find("page click=200,100") != std::string::npos;
    }));
    display().click({650, 450});
    EXPECT_TRUE(untilLine("badge ended"));
    display().click({50, 50});
    EXPECT_TRUE(untilLine("ground ended"));

    // The arguments are a JSON array. The second holds both kinds of quote, so it comes back whole
    // only if it is escaped properly on its way into the script.
    send(R"(call paint ["#FF0","it's\"quoted\""])");
    EXPECT_TRUE(untilLine(R"(page painted=it's"quoted")"));
    EXPECT_TRUE(untilColor({300, 200}, 0xFFFF00));

    command("closeweb");
    EXPECT_TRUE(untilColor({300, 200}, RED));
    display().click({300, 200});
    // The position sets this line apart from the one that the click at 50,50 left in the output.
    EXPECT_TRUE(untilLine("ground ended 300,200"));
}

TEST_F(WindowWebViewTest, FailuresAreToldAndAPageGetsNoFilesOrWindows)
{
    const std::string secret = scratchPath("secret.html");
    // The file exists and holds a working page, so a refusal cannot come from its being absent or
    // broken.
    tools::writeFile(secret, PAGE);
    start();

    send("web file://" + secret);
    EXPECT_TRUE(untilLine("page failed -1 Not a web address"));
    send("web " + urlOf("/missing.html"));
    EXPECT_TRUE(untilLine("page failed 404"));
    send("web http://127.0.0.1:2/");
    EXPECT_TRUE(untilLine("page failed -102"));
    // This has to come before the next page, which does load and prints that line.
    EXPECT_THAT(program().output(), Not(HasSubstr("page loaded")));

    send("web " + urlOf("/page.html"));
    ASSERT_TRUE(untilLine("page loaded"));
    // The script opens with an alert, so none of the three answers comes unless the alert returns.
    send("call pry [\"" + secret + "\"]");
    EXPECT_EQ(wordsAfter("page popup=").str(), "false");
    // Nothing has clicked on this page, so the audio runs without a user's gesture.
    EXPECT_EQ(wordsAfter("page autoplay=").str(), "running");
    EXPECT_EQ(wordsAfter("page file=").str(), "refused");
}

} // namespace
} // namespace lunko::testing
