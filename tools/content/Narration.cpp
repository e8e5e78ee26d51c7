/*
 * Turns a line of a script into speech, either from a recording that lies beside the script or
 * from espeak-ng. The constructor splits the text into passages, each with a voice and a pause
 * before it, and takes a fingerprint of what will be heard. Length and MP3 are cached under that
 * fingerprint, so the speaking itself happens just when one of them is not known yet. Both ways
 * end in the same trimming and matching of loudness.
 */
#include "tools/content/Narration.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/content/Subprocess.h"
#include "tools/sound/Filter.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Mp3.h"

#include <fmt/format.h>

#include <cstdint>
#include <cstring>
#include <sstream>

namespace lunko::tools {
namespace {

/// To be raised with every change to what is done to a voice after it has spoken.
constexpr auto TREATMENT_VERSION = "2";

constexpr double SILENCE_DECIBELS = 42;
constexpr double PAUSE_BETWEEN_VOICES = 0.35;

// The variant is joined to the language of the entry: in a language `xx` the doctor speaks with
// `-v xx+f4 -p 50 -s 124`.
struct Voice {
    std::string_view name;
    std::string_view variant;
    int pitch;
    int wordsPerMinute;
};

// Slow enough for a four-year-old (the synthesiser's own pace is 175), and far enough apart to tell who speaks.
constexpr Voice VOICES[] = {{"narrator", "Annie", 55, 122},
                            {"fireman", "m3", 55, 128},
                            {"painter", "linda", 58, 130},
                            {"doctor", "f4", 50, 124},
                            {"chef", "m7", 68, 126}};

std::vector<std::string> argumentsFor(std::string_view voiceName, const Script::Entry& entry)
{
    for (const Voice& voice : VOICES) {
        if (voice.name == voiceName) {
            return {"-v", fmt::format("{}+{}", entry.language, voice.variant),
                    "-p", std::to_string(voice.pitch),
                    "-s", std::to_string(voice.wordsPerMinute)};
        }
    }
    // The names in this message are written by hand and must be kept in step with `VOICES`.
    entry.line.fail(fmt::format("there is no voice '{}' (narrator, fireman, painter, doctor, chef)", voiceName));
}

template <class Sample>
std::vector<Sample> samplesOf(std::string_view bytes)
{
    // Bytes at the end that do not fill a sample are dropped. Copying avoids reading the text at
    // an address not aligned for the sample type.
    std::vector<Sample> samples(bytes.size() / sizeof(Sample));
    if (!samples.empty())
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sample));
    return samples;
}

/// The synthesiser writes 16 bits at half our rate, after a header of 44 bytes.
Samples synthesiseSpeech(const std::vector<std::string>& voiceArguments, const std::string& words)
{
    const TemporaryFolder folder;
    // The words go in through the standard input, so that a text beginning with a dash is not
    // taken for an option.
    std::vector<std::string> command = {"espeak-ng", "--stdin", "-b", "1", "-a", "60", "-w", folder / "speech.wav"};
    command.insert(command.end(), voiceArguments.begin(), voiceArguments.end());
    runSubprocess(command, [&](const Sink& sink) { sink(words + '\n'); });

    Samples samples;
    // Each sample is written twice to reach our rate, and scaled to the range from -1 to 1: 16384
    // becomes 0.5.
    for (const std::int16_t sample : samplesOf<std::int16_t>(readFile(folder / "speech.wav").substr(44)))
        samples.insert(samples.end(), 2, static_cast<float>(sample) / 32768);
    return samples;
}

/// Gives the voice a chest and takes the edge off it, sparing the consonants.
Samples warm(Samples samples)
{
    samples = Filter(Filter::Shape::HighPass, 85).apply(std::move(samples));
    emphasise(samples, Filter(Filter::Shape::BandPass, 260, 0.8), 0.35F);
    emphasise(samples, Filter(Filter::Shape::BandPass, 3300, 1.4), -0.25F);
    // Each pass works on the result of the one before, so together they fall off steeply. They
    // also damp the false high tones that come from writing each sample twice.
    for (const double q : {0.52, 0.71, 1.93})
        samples = Filter(Filter::Shape::LowPass, 8200, q).apply(std::move(samples));
    return samples;
}

Samples decodeRecording(const std::filesystem::path& file)
{
    const TemporaryFolder folder;
    // The output has no extension to tell its format by, so `-f f32le` must name it.
    runSubprocess({"ffmpeg", "-v", "error", "-i", absolute(file), "-ac", "1", "-ar", std::to_string(SAMPLE_RATE), "-f",
                   "f32le", folder / "samples"});
    return samplesOf<float>(readFile(folder / "samples"));
}

// Expects one channel and puts it on both sides.
Audio trimmedAndMatched(const Samples& samples)
{
    Audio audio{samples, samples};
    // Checked first, because silence has no loudness that could be raised to a target.
    if (audio.peak() < gainOf(-60))
        throw std::runtime_error("nothing can be heard");
    audio.trimStart(SILENCE_DECIBELS);
    audio.trimEnd(SILENCE_DECIBELS);
    // Follows the trimming, so that silence at the ends has no part in the measure. The limiter
    // comes after it, as a louder voice may have higher peaks.
    matchLoudness(audio, NARRATION_LOUDNESS, Measure::Speech);
    limitPeaks(audio);
    return audio;
}

} // namespace

Narration::Narration(const Script::Entry& entry) : _line(entry.line)
{
    // Runs even when there is a recording, so that mistakes in the text are still reported.
    parse(entry);
    for (const char* extension : {".mp3", ".ogg", ".flac", ".wav"}) {
        // The search goes on after a find, so the last one wins: a `.wav` is preferred to an
        // `.mp3`.
        if (const auto file = entry.folder / (entry.name + extension); exists(file))
            _recording = file;
    }

    std::string spoken;
    for (const Passage& passage : _passages)
        spoken += fmt::format("{} {} {}\n", passage.pause, fmt::join(passage.voiceArguments, " "), passage.words);
    // With a recording, its bytes count and the text does not, so a corrected text alone leaves
    // the cached sound in use.
    _fingerprint = digest({TREATMENT_VERSION, _recording.empty() ? spoken : readFile(_recording)});
}

// "Hello @doctor [1] Open wide" gives two passages. The narrator says "Hello"; `@doctor` opens a
// second one with a pause of 0.35, and `[1]` finds it still without words and just sets its pause
// to 1.
void Narration::parse(const Script::Entry& entry)
{
    _passages = {{0, argumentsFor("narrator", entry)}};
    std::istringstream stream(entry.text);
    for (std::string word; stream >> word;) {
        const bool isVoice = word.starts_with('@');
        // A word that begins with `[[` is left in the text, as espeak-ng reads phonemes in such
        // brackets.
        const bool isPause = word.starts_with('[') && word.ends_with(']') && !word.starts_with("[[");
        if ((isVoice || isPause) && !_passages.back().words.empty())
            _passages.push_back({PAUSE_BETWEEN_VOICES, _passages.back().voiceArguments});

        // Taken after the `push_back`, which may move the passages.
        Passage& passage = _passages.back();
        if (isVoice)
            passage.voiceArguments = argumentsFor(word.substr(1), entry);
        else if (isPause)
            passage.pause = _line.number(word.substr(1, word.size() - 2), 0, 60);
        else
            passage.words += word + ' ';
    }
    // Catches an empty text as well, since the first passage then has no words.
    if (_passages.back().words.empty())
        _line.fail("a voice or a pause must be followed by words");
}

Audio Narration::perform() const
{
    try {
        return _recording.empty() ? speak() : trimmedAndMatched(decodeRecording(_recording));
    } catch (const std::runtime_error& error) {
        // Adds the place in the script to errors that know nothing of it, such as a failed ffmpeg
        // or a silent recording.
        _line.fail(error.what());
    }
}

Audio Narration::speak() const
{
    Audio audio;
    for (const Passage& passage : _passages) {
        // Each passage is trimmed and matched by itself, so that the voices are equally loud and
        // the pauses are as long as written.
        audio.mix(trimmedAndMatched(warm(synthesiseSpeech(passage.voiceArguments, passage.words))),
                  audio.size() + samplesIn(passage.pause));
    }
    return audio;
}

double Narration::seconds(const BuildCache& cache) const
{
    // The length has its own entry, so planning a film does not need the speech again.
    return std::stod(cache.obtain({"seconds", _fingerprint}, [this] { return std::to_string(perform().seconds()); }));
}

std::string Narration::mp3(const BuildCache& cache) const
{
    return cache.obtain({"narration", _fingerprint}, [this] { return encodeMp3(perform(), Channels::Mono); });
}

} // namespace lunko::tools
