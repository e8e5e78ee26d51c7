#pragma once

#include "tools/content/Camera.h"
#include "tools/content/Narration.h"
#include "tools/content/Studio.h"
#include "tools/sound/RecipeBook.h"

namespace lunko::tools {

/// What the films of one folder of the content draw on.
struct FilmSet {
    std::string folder; ///< "stories/painter_shop"
    Scenery scenery;
    Script script;
    const RecipeBook& recipes;
};

/// A row of shots with their narration and effects. Each shot lasts as long as its animation or as its line in the
/// slowest language, so one picture fits them all.
class Film {
public:
    /// Reads the "shot" and "music" lines nested in `source`; one that starts with `otherKeyword` is the caller's.
    Film(const OutlineLine& source, const FilmSet& set, const BuildCache& cache, std::string_view otherKeyword = {});

    double seconds() const;
    bool isNarrated() const { return !_lines.empty(); }
    bool hasEffects() const { return !_effects.parts.empty(); }

    /// Prolongs the last shot until a narration of that length, started with the film, is over.
    void outlast(double narrationSeconds);

    /// The files: a silent MP4, two MP3 tracks to be started with it, and an MP4 of all three.
    std::string picture(Size size = VIDEO_WINDOW) const;
    std::string effects() const;
    std::string narration(std::string_view language) const;
    std::string pictureWithSound(std::string_view language) const;

private:
    struct Line {
        double start;
        std::map<std::string_view, Narration> byLanguage;
    };

    void addShot(const OutlineLine& line, const FilmSet& set);
    /// Returns how long the shot must be for it.
    double addLine(const std::string& name, double delay, const Script& script);
    void addCue(const OutlineLine& line, const FilmSet& set, double shotStart);
    Score effectsScore() const;
    std::string narrationFingerprint(std::string_view language) const;
    Audio narrationTrack(std::string_view language) const;

    const BuildCache& _cache;
    std::string _sceneryFingerprint;
    std::vector<Take> _takes;
    std::vector<Line> _lines;
    Score _effects;
};

} // namespace lunko::tools
