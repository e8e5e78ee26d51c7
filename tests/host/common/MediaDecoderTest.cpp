/*
 * Decodes small sample files and compares the result with what they are known to hold: a 440 Hz
 * tone, or plain red, green and blue pictures. The helpers boil decoded output down to one number
 * or a short string, so that the tests can state exact expectations. Sound is read to its end,
 * rewound and skipped through the same source, which checks that the three agree on position and
 * length. The truncation tests cut a copy of a sample byte by byte and accept either an IoError or
 * a result no longer than the whole.
 */
#include "host/common/media/LazyMediaDecoder.h"
#include "runtime/core/Error.h"
#include "support/Samples.h"
#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace lunko::testing {
namespace {

// More frames than the samples hold. A skip stops at the end and returns what it passed, so
// skipping this many measures what is left.
constexpr std::size_t ENDLESS = 1'000'000'000;

std::vector<StereoFrame> readAll(SampleSource& source)
{
    std::vector<StereoFrame> all;
    std::array<StereoFrame, 1000> block;
    // A count of zero ends the loop. The block is reused and may be filled only in part, so no
    // more than the first `count` frames are copied.
    while (const std::size_t count = source.read(block))
        all.insert(all.end(), block.begin(), block.begin() + count);
    return all;
}

/// The root mean square of the difference from the samples' tone, when the frames begin that far into it.
double distanceFromTone(std::span<const StereoFrame> frames, std::size_t start = 0)
{
    // Silence would score about 0.35 (0.5 divided by the root of 2), far above the tests' limit of
    // 0.03. With no frames the result is 0/0, a NaN, which also fails EXPECT_LT.
    double sum = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double tone = 0.5 * std::sin(2 * std::numbers::pi * 440 * double(start + i) / SAMPLE_RATE);
        sum += std::pow(frames[i].left - tone, 2) + std::pow(frames[i].right - tone, 2);
    }
    return std::sqrt(sum / double(2 * frames.size()));
}

/// "r", "g" or "b": what both the first and the last pixel are, opaque and all but pure.
std::string colorOf(const Bitmap& picture)
{
    std::string color;
    for (const int channel : {0, 1, 2}) {
        // Pixels are four bytes with alpha last, so three bytes before the final one is the red of
        // the last pixel. White would give "rgb" and black an empty string.
        const std::uint8_t* last = &picture.pixels.back() - 3;
        if (picture.pixels[channel] > 240 && last[channel] > 240 && last[3] == 255)
            color += "rgb"[channel];
    }
    return color;
}

class MediaDecoderTest : public ::testing::Test {
protected:
    /// Calls `play` with each shorter form of the file, and gives how many of them did not throw IoError.
    int playEveryTruncation(std::string_view sample, const std::function<void(const std::string&)>& play)
    {
        const std::string path = _folder / sample;
        std::filesystem::copy(samplePath(sample), path, std::filesystem::copy_options::overwrite_existing);
        int played = 0;
        // The first size tried is one byte less than the whole file and the last is 0. Going down
        // lets one copy serve throughout, as the bytes still needed are intact.
        for (std::size_t size = std::filesystem::file_size(path); size-- > 0;) {
            std::filesystem::resize_file(path, size);
            try {
                // Only IoError counts as a refusal; another exception type would leave the loop
                // and fail the test.
                play(path);
                ++played;
            } catch (const IoError& error) {
                EXPECT_THAT(error.what(), ::testing::StartsWith("Cannot play " + path + ": "));
            }
        }
        return played;
    }

    host::LazyMediaDecoder _decoder;
    tools::TemporaryFolder _folder;
};

TEST_F(MediaDecoderTest, SoundHasItsExactLengthLevelAndPhaseOnEveryPlay)
{
    const std::pair<const char*, std::size_t> cases[] = {
        {"tone.mp3", SAMPLE_RATE / 2}, {"mono.mp3", SAMPLE_RATE / 4}, {"colors.mp4", 3 * SAMPLE_RATE}};
    for (const auto& [sample, length] : cases) {
        SCOPED_TRACE(sample);
        const auto source = _decoder.openSound(samplePath(sample));
        // The second turn repeats the first after a rewind, so a decoder that kept stale state or
        // lost its start would differ in length or phase.
        for (int play = 0; play < 2; ++play) {
            const std::vector<StereoFrame> frames = readAll(*source);
            EXPECT_NEAR(frames.size(), length, 1);
            EXPECT_LT(distanceFromTone(frames), 0.03);
            ASSERT_TRUE(source->rewind());
            EXPECT_EQ(source->skip(ENDLESS), frames.size());
            ASSERT_TRUE(source->rewind());
        }
        // The last rewind left the source at its start. The tone is compared from frame 5025 on,
        // so a skip that lands elsewhere shows as a shift of phase.
        source->skip(5025);
        EXPECT_LT(distanceFromTone(readAll(*source), 5025), 0.03);
    }
}

TEST_F(MediaDecoderTest, SkippingAndRewindingNeverGoBackToTheFile)
{
    const std::string path = _folder / "tone.mp3";
    std::filesystem::copy(samplePath("tone.mp3"), path);
    const auto source = _decoder.openSound(path);
    // Reading to the end while the file exists lets the source learn all it needs for the later
    // rewinds and skips.
    readAll(*source);
    std::filesystem::remove(path);

    ASSERT_TRUE(source->rewind());
    EXPECT_EQ(source->skip(ENDLESS), SAMPLE_RATE / 2);
    ASSERT_TRUE(source->rewind());
    // Reading does need the file, so now it yields nothing. That shows the calls before it managed
    // without.
    EXPECT_TRUE(readAll(*source).empty());
}

TEST_F(MediaDecoderTest, PicturesFollowTheTimeFrameByFrameOrInJumps)
{
    const auto video = _decoder.openVideo(samplePath("colors.mp4"));
    EXPECT_EQ(video->size(), (Size{50, 20}));
    EXPECT_DOUBLE_EQ(video->duration(), 3);
    EXPECT_DOUBLE_EQ(video->framesPerSecond(), 10);
    EXPECT_TRUE(video->hasSound());

    const auto first = video->pictureAt(0);
    std::string colors;
    // At ten frames a second, 32 steps run from 0 to 3.1 seconds. The last two lie at or past the
    // end and repeat the final blue picture, hence twelve b after ten r and ten g.
    for (int frame = 0; frame < 32; ++frame)
        colors += colorOf(*video->pictureAt(frame / 10.0));
    EXPECT_EQ(colors, "rrrrrrrrrrggggggggggbbbbbbbbbbbb");
    EXPECT_EQ(colorOf(*first), "r") << "a picture that is held must not be painted over";

    // A newly opened video for every time means that it is reached in a single jump. At 0.95 the
    // picture of 0.9 still shows, and 1000 gives the last one.
    for (const auto& [time, color] : {std::pair{0.95, "r"}, {1.0, "g"}, {1.95, "g"}, {2.0, "b"}, {1000.0, "b"}})
        EXPECT_EQ(colorOf(*_decoder.openVideo(samplePath("colors.mp4"))->pictureAt(time)), color) << time;
}

TEST_F(MediaDecoderTest, OpensOnlyLocalFilesOfOurFormats)
{
    const std::string playlist = _folder / "list.mp4";
    tools::writeFile(playlist, "ffconcat version 1.0\nfile colors.mp4\n");
    // The playlist's target really exists beside it, so the refusal cannot be put down to a
    // missing file.
    std::filesystem::copy(samplePath("colors.mp4"), _folder / "colors.mp4");
    for (const std::string& path : {playlist, "concat:" + samplePath("colors.mp4"), samplePath("missing.mp3"),
                                    samplePath("untrusted.pem"), _folder.path().string()}) {
        EXPECT_THROW(_decoder.openSound(path), IoError) << path;
        EXPECT_THROW(_decoder.openVideo(path), IoError) << path;
    }
    EXPECT_THROW(_decoder.openVideo(samplePath("tone.mp3")), IoError);
}

TEST_F(MediaDecoderTest, EveryTruncationOfASoundIsAnErrorOrNoLonger)
{
    for (const char* sample : {"mono.mp3", "tiny.mp4"}) {
        const std::size_t wholeLength = _decoder.openSound(samplePath(sample))->skip(ENDLESS);
        const int played = playEveryTruncation(sample, [&](const std::string& path) {
            const auto source = _decoder.openSound(path);
            const std::size_t heard = readAll(*source).size();
            // The encoder's padding, which the whole file leaves out, is less than a tenth of a second.
            EXPECT_LE(heard + source->skip(ENDLESS), wholeLength + SAMPLE_RATE / 10);
        });
        // Without one playable truncation the limit above would never have been checked.
        EXPECT_GT(played, 0) << sample;
    }
}

TEST_F(MediaDecoderTest, EveryTruncationOfAVideoIsAnErrorOrNoLonger)
{
    // The file only shrinks from call to call, so the duration may never grow again. If nothing
    // played, this would stay 1 and fail the final check.
    Seconds shortest = 1;
    playEveryTruncation("tiny.mp4", [&](const std::string& path) {
        const auto video = _decoder.openVideo(path);
        EXPECT_LE(video->duration(), shortest);
        shortest = video->duration();
        EXPECT_EQ(colorOf(*video->pictureAt(0)), "r");
        EXPECT_EQ(colorOf(*video->pictureAt(10)), "r");
    });
    EXPECT_DOUBLE_EQ(shortest, 0.1);
}

} // namespace
} // namespace lunko::testing
