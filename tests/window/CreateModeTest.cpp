#include "InstalledAppTest.h"
#include "library/media/recording/MicFile.h"
#include "showcase/Tone.h"
#include "tools/server/Server.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <thread>

namespace lunko::testing {

namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// On the canvas.
constexpr Point CREATE_MODE_BUTTON{1206, 930};
constexpr Point SKIP_BUTTON{1724, 72};
constexpr Point FINISH_BUTTON{1662, 1036};
constexpr Point WATCH_BUTTON{1408, 500};

constexpr int VOICE_HERTZ = 1234;
constexpr int LATER_VOICE_HERTZ = 987;

/// The screen is small, so that drawing it leaves a busy machine the time to make an unbroken sound.
class WindowCreateModeTest : public InstalledAppTest {
protected:
    WindowCreateModeTest() : InstalledAppTest({480, 270}) {}

    Seconds recordedTime() const
    {
        std::error_code missing;
        const auto bytes = std::filesystem::file_size(scratchPath("storage/stories/record.mic"), missing);
        const auto samples = bytes / sizeof(float);
        return missing ? 0 : static_cast<double>(samples) / SAMPLE_RATE;
    }

    /// How far what was recorded runs ahead of the clock, from a start of the test's own. At its greatest over a
    /// second, which passes over a moment in which the application was kept from a processor.
    Seconds recordingLead() const
    {
        Seconds lead = -std::numeric_limits<Seconds>::infinity();
        for (const steady_clock::time_point end = steady_clock::now() + 1s; steady_clock::now() < end;) {
            const Seconds recorded = recordedTime();
            lead = std::max(lead, recorded - std::chrono::duration<Seconds>(steady_clock::now() - _startedAt).count());
            std::this_thread::sleep_for(10ms);
        }
        return lead;
    }

    /// In the last quarter of a second that was recorded.
    bool isVoiceRecorded(int hertz = VOICE_HERTZ) const
    {
        constexpr std::size_t STRETCH = SAMPLE_RATE / 4 * sizeof(float);
        std::ifstream file(scratchPath("storage/stories/record.mic"), std::ios::binary | std::ios::ate);
        if (!file || std::size_t(file.tellg()) < STRETCH)
            return false;
        std::string bytes(STRETCH, '\0');
        file.seekg(-std::streamoff(STRETCH), std::ios::end);
        file.read(bytes.data(), std::streamsize(STRETCH));
        return Tone::isIn(micfile::decode(bytes), hertz);
    }

    /// For a quarter of a second, at any time in the last second.
    bool isVoiceHeard(int hertz = VOICE_HERTZ)
    {
        constexpr std::size_t STRETCH = SAMPLE_RATE / 4;
        const std::vector<float> heard = soundCard().lastSecondHeard();
        for (std::size_t from = 0; from + STRETCH <= heard.size(); from += STRETCH)
            if (Tone::isIn(std::span(heard).subspan(from, STRETCH), hertz))
                return true;
        return false;
    }

    /// Up to a figure placed, with the voice on the record.
    void startRecording()
    {
        ASSERT_NO_FATAL_FAILURE(launchInto(CREATE_MODE_BUTTON, "CreateSwitcherViewController", _server.url()));
        ASSERT_TRUE(tryUntilLogged("Create tutorial skipped", [this] { clickCanvas(SKIP_BUTTON); }));
        ASSERT_TRUE(untilLine("CreateRecordViewController: Microphone state: Supported"));
        ASSERT_TRUE(tryUntilLogged("Create.Figure.Attached", [this] {
            setOnBoard("chef", "park", false);
            setOnBoard("chef", "park", true);
        }));
        ASSERT_TRUE(until([this] { return isVoiceRecorded(); }));
    }

    tools::Server _server{{.root = LUNKO_CONTENT_DIR}};
    steady_clock::time_point _startedAt = steady_clock::now();
};

TEST_F(WindowCreateModeTest, WhatWentIntoTheMicrophoneComesOutOfTheTelevision)
{
    soundCard().singIntoMicrophone(VOICE_HERTZ);
    ASSERT_NO_FATAL_FAILURE(startRecording());
    ASSERT_TRUE(until([this] { return recordedTime() >= 6; }));
    EXPECT_FALSE(isVoiceHeard());
    ASSERT_TRUE(tryUntilLogged("Recording finished", [this] { clickCanvas(FINISH_BUTTON); }));

    ASSERT_TRUE(tryUntilLogged("Watch mode selected", [this] { clickCanvas(WATCH_BUTTON); }));
    EXPECT_TRUE(until([this] { return isVoiceHeard(); }));
    ASSERT_TRUE(untilLine("Watch mode finished"));
    EXPECT_TRUE(until([this] { return isSilent(); }));
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

/// The record screen checks the microphone while the server is gone, and a restart cuts the recording short.
TEST_F(WindowCreateModeTest, TheVoiceIsRecordedWheneverTheSoundServerIsThere)
{
    soundCard().singIntoMicrophone(VOICE_HERTZ);
    ASSERT_NO_FATAL_FAILURE(launchInto(CREATE_MODE_BUTTON, "CreateSwitcherViewController", _server.url()));
    ASSERT_TRUE(untilLine("CreateTutorialViewController: Microphone state: Supported"));
    soundCard().fail();
    ASSERT_TRUE(tryUntilLogged("Create tutorial skipped", [this] { clickCanvas(SKIP_BUTTON); }));
    soundCard().startAgain();
    ASSERT_TRUE(untilLine("CreateRecordViewController: Microphone state: Supported"));
    ASSERT_TRUE(tryUntilLogged("Create.Figure.Attached", [this] {
        setOnBoard("chef", "park", false);
        setOnBoard("chef", "park", true);
    }));
    ASSERT_TRUE(until([this] { return isVoiceRecorded(); }));

    soundCard().fail();
    const Seconds cutAt = recordedTime();
    ASSERT_TRUE(until([&] { return recordedTime() >= cutAt + 2; })) << "the recording stopped with its voice";
    EXPECT_FALSE(isVoiceRecorded());
    soundCard().startAgain();
    EXPECT_TRUE(until([this] { return isVoiceRecorded(); }));
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

/// Silence stands in for the voice while the server is frozen, and what the server held meanwhile is late, so the
/// voice keeps time with the figures' moves: what is sung after the freeze is heard in the watch.
TEST_F(WindowCreateModeTest, TheVoiceKeepsTimeThroughAFreezeOfTheSoundServer)
{
    soundCard().singIntoMicrophone(VOICE_HERTZ);
    ASSERT_NO_FATAL_FAILURE(startRecording());
    const Seconds leadBefore = recordingLead();

    soundCard().freeze();
    std::this_thread::sleep_for(10s);
    soundCard().thaw();
    soundCard().singIntoMicrophone(LATER_VOICE_HERTZ);
    ASSERT_TRUE(until([this] { return isVoiceRecorded(LATER_VOICE_HERTZ); }));
    // Long enough to be heard, and short, so that a voice that ran late would lie beyond the end of the story.
    std::this_thread::sleep_for(2s);
    Seconds drift = 0;
    EXPECT_TRUE(tools::waitUntil(
        [&] {
            drift = recordingLead() - leadBefore;
            return std::abs(drift) < 1;
        },
        &program(), 3s))
        << "the recording is " << drift << " s ahead of the clock";
    ASSERT_TRUE(tryUntilLogged("Recording finished", [this] { clickCanvas(FINISH_BUTTON); }));

    ASSERT_TRUE(tryUntilLogged("Watch mode selected", [this] { clickCanvas(WATCH_BUTTON); }));
    bool isHeard = false;
    EXPECT_TRUE(until([&] {
        isHeard = isVoiceHeard(LATER_VOICE_HERTZ);
        return isHeard || program().output().find("Watch mode finished") != std::string::npos;
    }));
    EXPECT_TRUE(isHeard) << "the watch ended before the voice that was sung after the freeze";
    EXPECT_EQ(program().output().find("ERROR"), std::string::npos);
}

} // namespace

} // namespace lunko::testing
