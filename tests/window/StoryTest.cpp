#include "InstalledAppTest.h"
#include "edition/storiesmode/StoriesModeConfigurationsProvider.h"
#include "installation/Installation.h"
#include "runtime/sound/SampleSource.h"
#include "tools/common/Files.h"
#include "tools/server/Server.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace lunko::testing {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// On the canvas.
constexpr Point STORIES_BUTTON{478, 930};

/// The story that is played: the edition's first.
constexpr StoriesModeConfigurationsProvider::Story STORY = StoriesModeConfigurationsProvider::STORIES[0];

/// Its first clip is replaced by one of these colours, each for half a second, then the last for longer than any
/// wait, under a steady tone for its narration.
const std::vector<Color> COLOURS{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};
constexpr double SECONDS_A_COLOUR = 0.5;
constexpr double CLIP_SECONDS = 150;
constexpr int COLOUR_TOLERANCE = 40;
constexpr float HEARD = 0.01F;
/// What a frame of the clip, or of the sound card, may be late by, beyond the time that the application was kept from a
/// processor.
constexpr double LEEWAY = 0.15;

/// The application itself, playing a clip of its own in place of the story's first.
class ClipTest : public InstalledAppTest {
protected:
    explicit ClipTest(Size screen, std::optional<Size> display = {})
        : InstalledAppTest(screen, display), _screen(screen)
    {
        replaceFirstClip();
    }

    void replaceFirstClip()
    {
        const fs::path story = fmt::format("{}/{}storiesmode/stories/{}_{}", scratchPath("storage"), CONTENT_ROOT,
                                           STORY.figure, STORY.location);
        const nlohmann::json first = nlohmann::json::parse(tools::readFile(story / "metadata.json"));
        const std::string clip = first["video"];
        const std::string question = first["next"]["audio"];
        std::string colours;
        std::string inputs;
        for (std::size_t i = 0; i < COLOURS.size(); ++i) {
            const double seconds = i + 1 < COLOURS.size() ? SECONDS_A_COLOUR : CLIP_SECONDS;
            colours += fmt::format("color=0x{:06X}:640x360:r=24:d={}[c{}];", COLOURS[i], seconds, i);
            inputs += fmt::format("[c{}]", i);
        }
        ffmpeg({"-filter_complex", colours + inputs + fmt::format("concat=n={}", COLOURS.size()), "-pix_fmt", "yuv420p",
                story / "video" / (clip + ".mp4")});
        ffmpeg({"-f", "lavfi", "-i", fmt::format("sine=frequency=440:duration={}", CLIP_SECONDS), "-ac", "2",
                story / "narration_en" / (clip + "_en.mp3")});
        // Silence in place of its sound effects and of the question that follows it.
        for (const fs::path& quiet : {story / "fx" / (clip + ".mp3"), story / "t_en" / (question + "_en.mp3")})
            ffmpeg({"-f", "lavfi", "-i", "anullsrc=r=44100:cl=stereo", "-t", "1", quiet});
    }

    static void ffmpeg(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"ffmpeg", "-nostdin", "-loglevel", "error", "-y"});
        tools::ChildProcess::run(arguments);
    }

    /// Into the Story Teller, once its welcome is over, and on to the clip.
    void startClip()
    {
        ASSERT_NO_FATAL_FAILURE(launchInto(STORIES_BUTTON, "StoriesMode", _server.url()));
        ASSERT_TRUE(until([this] { return isSilent(); })) << "the welcome is over";
        ASSERT_TRUE(tryUntilLogged("Story.Start", [this] {
            setOnBoard(STORY.figure, STORY.location, false);
            setOnBoard(STORY.figure, STORY.location, true);
        }));
    }

    /// Where the clip shows, whatever the shape: a little above the middle of the screen.
    Point middle() const { return {_screen.width / 2.0, _screen.height * 0.4}; }

    /// The skip button, found by its red face on the line through its middle.
    std::optional<Point> skipButton()
    {
        const Bitmap screen = display().screenshot();
        const double scale = _screen.height / 1154.0;
        const double y = 53 * scale;
        for (double x = _screen.width - 1; x > _screen.width / 2.0; --x)
            if (isNear(colorAt(screen, {x, y}), 0xEF5B4C, 30))
                return Point{x - 30 * scale, y};
        return std::nullopt;
    }

    static int colourShown(const Bitmap& screen, Point where)
    {
        for (std::size_t i = 0; i < COLOURS.size(); ++i)
            if (isNear(colorAt(screen, where), COLOURS[i], COLOUR_TOLERANCE))
                return static_cast<int>(i);
        return -1;
    }
    int colourShown(const Bitmap& screen) const { return colourShown(screen, middle()); }

    /// When the speaker began to sound, within the last second.
    std::optional<Clock::time_point> soundOnset()
    {
        const Clock::time_point now = Clock::now();
        const std::vector<float> heard = soundCard().lastSecondHeard();
        const auto first = std::ranges::find_if(heard, [](float sample) { return std::abs(sample) > HEARD; });
        if (first == heard.end() || first == heard.begin())
            return std::nullopt;
        const double secondsAgo = static_cast<double>(heard.end() - first) / SAMPLE_RATE;
        return now - std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(secondsAgo));
    }

    /// The window's size, in pixels.
    Size _screen;
    tools::Server _server{{.root = LUNKO_CONTENT_DIR}};
};

/// A clip in a window of either shape.
class WindowStoryTest : public ClipTest, public ::testing::WithParamInterface<Size> {
protected:
    WindowStoryTest() : ClipTest(GetParam()) {}
};

TEST_P(WindowStoryTest, AClipPlaysSmoothlyWithItsNarrationAndIsSkipped)
{
    ASSERT_NO_FATAL_FAILURE(startClip());

    // Each colour comes half a second after the one before, so the picture neither stalls nor races, and the narration
    // begins with the first. A colour came between the last look that missed it and the first that saw it. Each look
    // also notes how long the application has been kept from a processor, which a frame may be late by as well.
    struct Look {
        Clock::time_point time;
        std::chrono::nanoseconds keptWaiting;
    };
    struct Arrival {
        Look after;
        Look before;
    };
    std::vector<Arrival> arrivals(COLOURS.size());
    std::optional<Clock::time_point> narrationBegan;
    const auto lookNow = [this] { return Look{Clock::now(), program().timeKeptWaiting()}; };
    const Look first = lookNow();
    Look lastLook = first;
    Look narrationHeard = first;
    int shown = -1;
    ASSERT_TRUE(until([&] {
        const Look look = lookNow();
        const int colour = colourShown(display().screenshot());
        if (colour > shown) {
            EXPECT_EQ(colour, shown + 1) << "a colour was missed";
            arrivals[colour] = {lastLook, look};
            shown = colour;
        }
        lastLook = look;
        if (shown >= 0 && !narrationBegan && (narrationBegan = soundOnset()))
            narrationHeard = look;
        return shown + 1 == std::ssize(COLOURS) && narrationBegan;
    }));
    const auto seconds = [](Clock::duration duration) { return std::chrono::duration<double>(duration).count(); };
    const auto leeway = [&](const Look& from, const Look& to) {
        return LEEWAY + seconds(to.keptWaiting - from.keptWaiting);
    };
    for (std::size_t i = 1; i < COLOURS.size(); ++i) {
        const double late = leeway(arrivals[i - 1].after, arrivals[i].before);
        EXPECT_LE(seconds(arrivals[i].after.time - arrivals[i - 1].before.time), SECONDS_A_COLOUR + late) << i;
        EXPECT_GE(seconds(arrivals[i].before.time - arrivals[i - 1].after.time), SECONDS_A_COLOUR - late) << i;
    }
    const double late =
        leeway(first, std::max(narrationHeard, arrivals[0].before,
                               [](const Look& one, const Look& other) { return one.time < other.time; }));
    EXPECT_GE(seconds(*narrationBegan - arrivals[0].after.time), -late);
    EXPECT_LE(seconds(*narrationBegan - arrivals[0].before.time), late);

    std::optional<Point> skip;
    ASSERT_TRUE(until([&] { return (skip = skipButton()).has_value(); }));
    display().click(*skip);
    EXPECT_TRUE(until([this] { return colourShown(display().screenshot()) < 0; })) << "the clip is gone";
    EXPECT_TRUE(untilLine("Showing options"));
    EXPECT_TRUE(until([this] { return isSilent(); })) << "its narration stopped";
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowStoryTest, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

/// A window of 16:9 on a display of 4:3, which it comes to fill.
class ResizedClipTest : public ClipTest {
protected:
    ResizedClipTest() : ClipTest({1280, 720}, Size{1280, 960}) {}
};

TEST_F(ResizedClipTest, TheClipsWindowFollowsTheScreenWhenItChangesItsShapeMidClip)
{
    ASSERT_NO_FATAL_FAILURE(startClip());
    const int last = std::ssize(COLOURS) - 1;
    ASSERT_TRUE(until([&] { return colourShown(display().screenshot()) == last; }));

    onWindow("windowsize", {"1280", "960"});
    _screen = {1280, 960};
    // Now the clip is cut at the sides, and reaches down to 1.1 skip buttons, of about 102 points, above the bottom.
    const double bottom = 960 * (1154 - 1.1 * 102) / 1154;
    EXPECT_TRUE(until([&] {
        const Bitmap screen = display().screenshot();
        return colourShown(screen, {4, 480}) == last && colourShown(screen, {1275, 480}) == last &&
               colourShown(screen, {640, bottom - 12}) == last && colourShown(screen, {640, bottom + 12}) < 0;
    })) << "the clip fills its new window";

    std::optional<Point> skip;
    ASSERT_TRUE(until([&] { return (skip = skipButton()).has_value(); }));
    display().click(*skip);
    EXPECT_TRUE(untilLine("Showing options"));
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

} // namespace
} // namespace lunko::testing
