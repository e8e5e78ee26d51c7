#pragma once

#include <limits>
#include <optional>
#include <string>

/// The records that travel to and from the web API. A request leaves out a number that is 0 or UNSET, and a text that
/// is empty or none.
namespace lunko::portal {

inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

/// What a video and an audio record have in common. Either is both a search filter and a search result.
struct ContentMetadata {
    double categoryId = UNSET;
    std::optional<std::string> title;
    double gender = UNSET;
    std::optional<std::string> langCode;
    double ageMin = UNSET;
    double ageMax = UNSET;
    double lengthSeconds = UNSET;
    std::optional<std::string> url;
    double status = UNSET;
};

struct VideoMetadata : ContentMetadata {
    double videoId = UNSET;
    double age = UNSET;
};

struct AudioMetadata : ContentMetadata {
    double audioId = UNSET;
};

struct ContentCategory {
    std::optional<std::string> name;
    double categoryId = UNSET;
};

struct ContentStats {
    double gender = UNSET;
    std::optional<std::string> langCode;
    std::optional<std::string> countryCode; ///< Never sent.
    double age = UNSET;
    double watchPercent = UNSET;
    double bookmarked = UNSET;
    double reportedLang = UNSET;
    double reportedMissing = UNSET;
    double reportedInappropriate = UNSET;
    double reportedMalformed = UNSET;
};

struct VideoStats : ContentStats {
    double videoId = UNSET;
};

struct AudioStats : ContentStats {
    double audioId = UNSET;
};

struct Player {
    double playerId = UNSET;
    double age = UNSET;
    std::optional<std::string> nickname;
    double gender = UNSET;
    std::optional<std::string> title;
};

} // namespace lunko::portal
