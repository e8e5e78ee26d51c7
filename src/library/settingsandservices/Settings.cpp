/*
 * Keeps the application's settings as JSON values in one key-value store. Reads check the type of
 * what they find, so a missing or malformed value turns into false, none or a default. Writes go
 * through keep, which logs a disk failure and lets the caller carry on. The profile and the game
 * levels are objects kept whole under one key each, so changing a part means writing the entire
 * object again.
 */
#include "library/settingsandservices/Settings.h"

#include "library/settingsandservices/logging/LogManager.h"
#include "runtime/core/Error.h"
#include "runtime/storage/KeyValueStore.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace lunko {

using nlohmann::json;

namespace {

const auto LOGGER = LogManager::getLogger<Settings>();

// This name and the keys below lead to data saved by earlier runs. If one is changed, what was
// stored under it reads as absent.
constexpr const char* STORE_NAME = "PRIVATE_LUNKO_SHARED_OBJECT_NAME";

constexpr const char* WAS_LAUNCHED = "WAS_LAUNCHED";
constexpr const char* SELECTED_LANGUAGE_KEY = "SELECTED_LANGUAGE_KEY";
constexpr const char* BOARD_VALIDATION_KEY = "BOARD_VALIDATION_KEY";
constexpr const char* CONSUMER_PROFILE_PASSED_KEY = "CONSUMER_PROFILE_PASSED_KEY";
constexpr const char* CONSUMER_PROFILE_KEY = "CONSUMER_PROFILE_KEY";
constexpr const char* GAMES_UNLOCKED_LEVELS = "GAMES_UNLOCKED_LEVELS";
constexpr const char* BOARD_SERIALNUMBER_KEY = "BOARD_SERIALNUMBER_KEY";

// What a game with no readable level is reported to have.
constexpr int FIRST_LEVEL = 1;

// Reading and writing a profile both walk this table, so a new text field needs just one row here
// to be saved and restored. The pointer type admits std::string members alone.
constexpr std::pair<const char*, std::string ConsumerProfileData::*> PROFILE_FIELDS[] = {
    {"childFirstName", &ConsumerProfileData::childFirstName},
    {"birthMonth", &ConsumerProfileData::birthMonth},
    {"birthYear", &ConsumerProfileData::birthYear},
    {"parentName", &ConsumerProfileData::parentName},
    {"email", &ConsumerProfileData::email},
    {"gender", &ConsumerProfileData::gender},
    {"agreeWithPromotions", &ConsumerProfileData::agreeWithPromotions},
};

// A value of the wrong type reads as an absent one.

std::optional<std::string> asText(const json& value)
{
    return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

/// A level is a whole number from 0 to the largest int; any other number reads as absent too.
std::optional<int> asLevel(const json& value)
{
    if (!value.is_number())
        return std::nullopt;
    // Every number beyond an int stays beyond it as a double, and NaN fails every comparison.
    const double level = value.get<double>();
    // 3.0 passes as 3, while 2.5, -1 and 2147483648 read as absent. The range has to be checked
    // before the cast, which is undefined for a double that does not fit an int. Writing the test
    // as a negation is what turns NaN away.
    if (!(level >= 0 && level <= std::numeric_limits<int>::max() && std::trunc(level) == level))
        return std::nullopt;
    return static_cast<int>(level);
}

/// A disk that refuses the value does not stop play: the store keeps it for the session.
void keep(KeyValueStore& store, const char* key, json value)
{
    // The two failures are logged apart: a value written but not yet certain to last, and one held
    // in memory alone. Exceptions of other kinds still reach the caller.
    try {
        store.set(key, std::move(value));
    } catch (const UnsyncedError& error) {
        LOGGER.warning("The settings saved {0}, but a power cut may still undo it. {1}", key, error.what());
    } catch (const IoError& error) {
        LOGGER.warning("The settings hold {0} for this session only. {1}", key, error.what());
    }
}

} // namespace

Settings::Settings() : _store(KeyValueStore::open(STORE_NAME)) {}

bool Settings::appLaunched() const
{
    // Comparing with true, not converting, makes a missing key, a number or a text read as false
    // without throwing. The other flags are read in the same way.
    return _store.get(WAS_LAUNCHED) == true;
}

void Settings::setAppLaunched()
{
    keep(_store, WAS_LAUNCHED, true);
}

std::optional<std::string> Settings::selectedLanguage() const
{
    return asText(_store.get(SELECTED_LANGUAGE_KEY));
}

void Settings::setSelectedLanguage(const std::string& languageCode)
{
    keep(_store, SELECTED_LANGUAGE_KEY, languageCode);
}

bool Settings::boardValidatedPassed() const
{
    return _store.get(BOARD_VALIDATION_KEY) == true;
}

void Settings::setBoardValidatedPassed(bool isPassed)
{
    keep(_store, BOARD_VALIDATION_KEY, isPassed);
}

bool Settings::isConsumerProfilePassed() const
{
    return _store.get(CONSUMER_PROFILE_PASSED_KEY) == true;
}

void Settings::setIsConsumerProfilePassed(bool isPassed)
{
    keep(_store, CONSUMER_PROFILE_PASSED_KEY, isPassed);
}

std::optional<ConsumerProfileData> Settings::consumerProfile() const
{
    // The record is a local, non-const copy because of the lookups below: a missing name then adds
    // a null to the copy, whereas on a const object the lookup would be undefined.
    json record = _store.get(CONSUMER_PROFILE_KEY);
    if (!record.is_object())
        return std::nullopt;

    ConsumerProfileData profile;
    // A field that is absent or not text becomes empty, so a partial record still gives a profile.
    for (const auto& [name, field] : PROFILE_FIELDS)
        profile.*field = asText(record[name]).value_or("");
    return profile;
}

void Settings::setConsumerProfile(const ConsumerProfileData& profile)
{
    json record;
    for (const auto& [name, field] : PROFILE_FIELDS)
        record[name] = profile.*field;
    keep(_store, CONSUMER_PROFILE_KEY, std::move(record));
}

// Reading can also write: if the stored value is not an object, an empty one is saved in its place
// and the first level is returned. A game missing from a proper object gets the first level too,
// but nothing is saved for it. A stored 0 is returned as 0.
int Settings::getGameLevelsUnlocked(const std::string& gameName)
{
    json levels = _store.get(GAMES_UNLOCKED_LEVELS);
    if (levels.is_object())
        return asLevel(levels[gameName]).value_or(FIRST_LEVEL);

    keep(_store, GAMES_UNLOCKED_LEVELS, json::object());
    return FIRST_LEVEL;
}

void Settings::setGameLevelsUnlocked(const std::string& gameName, int unlockedLevels)
{
    json levels = _store.get(GAMES_UNLOCKED_LEVELS);
    if (!levels.is_object())
        levels = json::object();

    const int stored = asLevel(levels[gameName]).value_or(0);
    // Progress does not go down: with 3 stored, 2 and 3 are ignored and 5 is saved. Here 0 stands
    // for no readable level as well as a stored 0, and in both cases the new value is written
    // whatever it is.
    if (stored != 0 && stored >= unlockedLevels)
        return;
    levels[gameName] = unlockedLevels;
    keep(_store, GAMES_UNLOCKED_LEVELS, std::move(levels));
}

std::optional<std::string> Settings::boardSerialNumber() const
{
    return asText(_store.get(BOARD_SERIALNUMBER_KEY));
}

void Settings::setBoardSerialNumber(const std::string& serialNumber)
{
    // The prefix is added here, so callers pass the bare number. Handing back what
    // boardSerialNumber returns would double it: "BID 123" would be stored as "BID BID 123".
    keep(_store, BOARD_SERIALNUMBER_KEY, "BID " + serialNumber);
}

} // namespace lunko
