#include "InstalledAppTest.h"
#include "library/media/recording/MicFile.h"
#include "showcase/Tone.h"
#include "tools/server/Server.h"

#include <filesystem>
#include <fstream>

namespace lunko::testing {

namespace {

// On the canvas.
constexpr Point CREATE_MODE_BUTTON{1206, 930};
constexpr Point SKIP_BUTTON{1724, 72};
constexpr Point FINISH_BUTTON{1662, 1036};
constexpr Point WATCH_BUTTON{1408, 500};

constexpr int VOICE_HERTZ = 1234;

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

    /// In the last quarter of a second that was recorded.
    bool isVoiceRecorded() const
    {
        constexpr std::size_t STRETCH = SAMPLE_RATE / 4 * sizeof(float);
        std::ifstream file(scratchPath("storage/stories/record.mic"), std::ios::binary | std::ios::ate);
        if (!file || std::size_t(file.tellg()) < STRETCH)
            return false;
        std::string bytes(STRETCH, '\0');
        file.seekg(-std::streamoff(STRETCH), std::ios::end);
        file.read(bytes.data(), std::streamsize(STRETCH));
        return Tone::isIn(micfile::decode(bytes), VOICE_HERTZ);
    }

    /// For a quarter of a second, at any time in the last second.
    bool isVoiceHeard()
    {
        constexpr std::size_t STRETCH = SAMPLE_RATE / 4;
        const std::vector<float> heard = soundCard().lastSecondHeard();
        for (std::size_t from = 0; from + STRETCH <= heard.size(); from += STRETCH)
            if (Tone::isIn(std::span(heard).subspan(from, STRETCH), VOICE_HERTZ))
                return true;
        return false;
    }

    tools::Server _server{{.root = LUNKO_CONTENT_DIR}};
};

TEST_F(WindowCreateModeTest, WhatWentIntoTheMicrophoneComesOutOfTheTelevision)
{
    soundCard().singIntoMicrophone(VOICE_HERTZ);
    ASSERT_NO_FATAL_FAILURE(launchInto(CREATE_MODE_BUTTON, "CreateSwitcherViewController", _server.url()));
    ASSERT_TRUE(tryUntilLogged("Create tutorial skipped", [this] { clickCanvas(SKIP_BUTTON); }));
    ASSERT_TRUE(untilLine("CreateRecordViewController: Microphone state: Supported"));
    ASSERT_TRUE(tryUntilLogged("Create.Figure.Attached", [this] {
        setOnBoard("chef", "park", false);
        setOnBoard("chef", "park", true);
    }));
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

} // namespace

} // namespace lunko::testing
