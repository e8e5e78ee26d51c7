/*
 * Reads a film from its outline and makes its picture and sound files. The constructor goes
 * through the lines in order, and the shots read so far are the clock: their total length is where
 * the next shot, its line and its cues begin. Shots become takes for the camera, spoken lines keep
 * a narration for each language, and cues become parts of one score. The file methods then derive
 * cache keys from these and do the slow work when the cache has no answer.
 */
#include "tools/content/Film.h"

#include "tools/common/Files.h"
#include "tools/common/TemporaryFolder.h"
#include "tools/content/Subprocess.h"
#include "tools/sound/Loudness.h"
#include "tools/sound/Mp3.h"
#include "tools/sound/SoundBuilder.h"
#include "tools/sound/Synthesiser.h"

#include <fmt/core.h>

#include <algorithm>

namespace lunko::tools {
namespace {

constexpr double PAUSE_BEFORE_LINE = 0.3;
constexpr double PAUSE_AFTER_LINE = 0.4;
constexpr double LONGEST_SHOT = 600;

int framesIn(double seconds)
{
    // Rounds up, so that nothing is cut short: 1.01 s is 24.24 frames and gives 25. The small
    // allowance keeps a rounding error such as 48.0000024 from costing an extra frame.
    return static_cast<int>(std::ceil(seconds * FRAMES_PER_SECOND - 0.001));
}

std::string addSoundTrack(const std::string& picture, const Audio& sound)
{
    const TemporaryFolder folder;
    writeFile(folder / "picture.mp4", picture);
    Samples interleaved;
    // ffmpeg expects the two channels in turns, left before right, as the raw format `f32le` with
    // `-ac 2` lays them down.
    for (std::size_t i = 0; i < sound.size(); ++i)
        interleaved.insert(interleaved.end(), {sound.left[i], sound.right[i]});
    // clang-format off
    runSubprocess({"ffmpeg", "-v", "error", "-i", folder / "picture.mp4",
                   "-f", "f32le", "-ac", "2", "-ar", std::to_string(SAMPLE_RATE), "-i", "-",
                   "-c:v", "copy", "-c:a", "aac", "-aac_coder", "fast", "-movflags", "+faststart", folder / "film.mp4"},
                  [&](const Sink& sink) {
                      sink({reinterpret_cast<const char*>(interleaved.data()), interleaved.size() * sizeof(float)});
                  });
    // clang-format on
    return readFile(folder / "film.mp4");
}

} // namespace

Film::Film(const OutlineLine& source, const FilmSet& set, const BuildCache& cache, std::string_view otherKeyword)
    : _cache(cache), _sceneryFingerprint(set.scenery.fingerprint)
{
    for (const OutlineLine& line : source.children) {
        // The order of the lines matters: music starts where the shots above it end, so a music
        // line above the first shot starts at 0.
        const std::string keyword = splitAt(line.text, ' ').front();
        if (keyword == "shot")
            addShot(line, set);
        else if (keyword == "music")
            addCue(line, set, seconds());
        else if (keyword != otherKeyword)
            line.fail(fmt::format("'{}' has no meaning here", keyword));
    }
    // `outlast` relies on this, as it prolongs the last take.
    if (_takes.empty())
        source.fail("there is no shot");
}

void Film::addShot(const OutlineLine& line, const FilmSet& set)
{
    const LineWords words(line, {"say", "at", "seconds"});
    // Two or three plain words will do. With any other count, asking for three fails and shows the
    // form.
    if (words.plain().size() != 2)
        words.expect(3, "shot ARMATURE [ANIMATION] [say=LINE] [at=SECONDS] [seconds=SECONDS]");
    const auto armature = set.scenery.armatures.find(words.plain()[1]);
    if (armature == set.scenery.armatures.end())
        line.fail(fmt::format("no rig in this folder defines the armature '{}'", words.plain()[1]));

    Take take{armature->second};
    // The length is the longest of `seconds=`, the animation with all its repeats, and the spoken
    // line with its pauses.
    double length = words.number("seconds", 0, LONGEST_SHOT).value_or(0);
    if (words.plain().size() == 3) {
        take.animation = words.plain()[2];
        const AnimationData* animation = take.armature->findAnimation(take.animation);
        if (!animation)
            line.fail(fmt::format("'{}' has no animation '{}'", armature->first, take.animation));
        // A `playCount` of 0 adds no length, so such an animation needs `say=` or `seconds=`
        // beside it.
        length = std::max<double>(length, animation->duration * static_cast<float>(animation->playCount));
    }
    if (const auto name = words.text("say")) {
        set.script.require(*name, line);
        const double delay = words.number("at", 0, LONGEST_SHOT).value_or(PAUSE_BEFORE_LINE);
        length = std::max(length, addLine(*name, delay, set.script));
    }
    take.frames = framesIn(length);
    if (take.frames <= 0)
        line.fail("the shot has no length: give it an animation that ends, say= or seconds=");

    for (const OutlineLine& cue : line.children) {
        if (!cue.text.starts_with("cue "))
            cue.fail("expected 'cue RECIPE [at=SECONDS]'");
        addCue(cue, set, seconds());
    }
    // Has to come last: until now `seconds()` was the start of this shot, which the line and the
    // cues above were placed by.
    _takes.push_back(std::move(take));
}

// With the usual delay of 0.3 s, a line that takes 2.1 s in one language and 2.5 s in another
// needs 0.3 + 2.5 + 0.4 = 3.2 s, which is 77 frames.
double Film::addLine(const std::string& name, double delay, const Script& script)
{
    Line& line = _lines.emplace_back(Line{seconds() + delay});
    double longest = 0;
    for (const std::string_view language : script.languages()) {
        const Narration narration(script.entry(name, language));
        longest = std::max(longest, narration.seconds(_cache));
        // The key is a view, so the name of the language must outlive the film.
        line.byLanguage.emplace(language, narration);
    }
    return delay + longest + PAUSE_AFTER_LINE;
}

void Film::addCue(const OutlineLine& line, const FilmSet& set, double shotStart)
{
    for (Score::Part& part : set.recipes.parts(line, set.folder)) {
        // Turns a start counted from the shot into one counted from the film.
        part.start += shotStart;
        _effects.parts.push_back(std::move(part));
    }
}

// Counts whole frames instead of adding up the wished lengths, so that the sound does not drift
// from the picture over many shots.
double Film::seconds() const
{
    int frames = 0;
    for (const Take& take : _takes)
        frames += take.frames;
    return static_cast<double>(frames) / FRAMES_PER_SECOND;
}

void Film::outlast(double narrationSeconds)
{
    // A film of 5 s under a narration of 6 s lacks 1.4 s and gets 34 more frames. One that is long
    // enough stays as it is.
    _takes.back().frames += std::max(0, framesIn(narrationSeconds + PAUSE_AFTER_LINE - seconds()));
}

std::string Film::picture(Size size) const
{
    // Most builds stop at this key. When the art has changed, the camera still finds pictures that have not.
    std::string takes;
    // Names are enough here, because the fingerprint of the scenery is in the key beside them.
    for (const Take& take : _takes)
        takes += fmt::format("{} {} {}\n", take.armature->name, take.animation, take.frames);
    return _cache.obtain({"takes", CAMERA_VERSION, _sceneryFingerprint, std::to_string(size.height), takes},
                         [&] { return filmTakes(_takes, size, _cache); });
}

Score Film::effectsScore() const
{
    Score score = _effects;
    score.seconds = seconds();
    // Parts that would start at or after the end go first, so that `left` is above 0 for the
    // others.
    std::erase_if(score.parts, [&](const Score::Part& part) { return part.start >= score.seconds; });
    for (Score::Part& part : score.parts) {
        const double left = score.seconds - part.start;
        const double wanted = part.seconds > 0 ? part.seconds : part.score.seconds;
        // In a film of 10 s, a part that starts at 8 and wants 5 is cut to 2. A loop without a
        // length of its own fills all that is left.
        if (wanted > left || (part.score.isLoop && part.seconds == 0))
            part.seconds = left;
    }
    return score;
}

std::string Film::effects() const
{
    return encodeScore(effectsScore(), _cache);
}

std::string Film::narrationFingerprint(std::string_view language) const
{
    std::string text;
    // The start belongs to the key, as the same words at another time make another track.
    for (const Line& line : _lines)
        text += fmt::format("{} {}\n", line.start, line.byLanguage.at(language).fingerprint());
    return text;
}

Audio Film::narrationTrack(std::string_view language) const
{
    Audio track;
    // Throws for a language that the script of this film was not read in.
    for (const Line& line : _lines)
        track.mix(line.byLanguage.at(language).perform(), samplesIn(line.start));
    return track;
}

std::string Film::narration(std::string_view language) const
{
    return _cache.obtain({"narration track", narrationFingerprint(language)},
                         [&] { return encodeMp3(narrationTrack(language), Channels::Mono); });
}

std::string Film::pictureWithSound(std::string_view language) const
{
    const std::string silent = picture(WHOLE_SCREEN);
    const Score score = effectsScore();
    return _cache.obtain({"sound film", silent, score.fingerprint(), narrationFingerprint(language)}, [&] {
        Audio sound = synthesise(score);
        sound.mix(narrationTrack(language), 0);
        // Cut to the length of the picture before the fade, so that the fade lies at the film's
        // real end. The peaks are limited last, since effects and voices add up.
        sound.resize(samplesIn(seconds()));
        sound.fadeOut(0.1);
        limitPeaks(sound);
        return addSoundTrack(silent, sound);
    });
}

} // namespace lunko::tools
