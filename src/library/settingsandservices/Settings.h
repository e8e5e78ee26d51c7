#pragma once

#include "runtime/core/Object.h"

#include <optional>
#include <string>

namespace lunko {

class KeyValueStore;

/// What the parent entered about the child, as it is stored.
struct ConsumerProfileData {
    std::string childFirstName;
    std::string birthMonth;
    std::string birthYear;
    std::string parentName;
    std::string email;
    std::string gender;              ///< "Male" or "Female".
    std::string agreeWithPromotions; ///< "true" or "false".

    bool operator==(const ConsumerProfileData&) const = default;
};

/// The small state that survives a restart. Every write holds at once for the rest of the run, and is on disk before it
/// returns. When the disk refuses it, being full, read-only or broken, the failure only goes to the log as a warning,
/// and what was written is lost at the next start unless a later write gets through.
class ISettings : public virtual Object {
public:
    /// Whether the main menu has ever been entered.
    virtual bool appLaunched() const = 0;
    virtual void setAppLaunched() = 0;

    virtual std::optional<std::string> selectedLanguage() const = 0;
    virtual void setSelectedLanguage(const std::string& languageCode) = 0;

    /// Whether the user has said that they own a board.
    virtual bool boardValidatedPassed() const = 0;
    virtual void setBoardValidatedPassed(bool isPassed) = 0;

    /// Whether the whole profile has been sent.
    virtual bool isConsumerProfilePassed() const = 0;
    virtual void setIsConsumerProfilePassed(bool isPassed) = 0;

    virtual std::optional<ConsumerProfileData> consumerProfile() const = 0;
    virtual void setConsumerProfile(const ConsumerProfileData& profile) = 0;

    /// The highest level that is open, counted from 1.
    virtual int getGameLevelsUnlocked(const std::string& gameName) = 0;
    /// A game's level never goes down.
    virtual void setGameLevelsUnlocked(const std::string& gameName, int unlockedLevels) = 0;

    /// As it is stored: "BID " and the serial number.
    virtual std::optional<std::string> boardSerialNumber() const = 0;
    /// Takes the bare serial number.
    virtual void setBoardSerialNumber(const std::string& serialNumber) = 0;
};

/// All instances work on the one store.
class Settings final : public ISettings {
public:
    Settings();
    explicit Settings(KeyValueStore& store) : _store(store) {}

    bool appLaunched() const override;
    void setAppLaunched() override;

    std::optional<std::string> selectedLanguage() const override;
    void setSelectedLanguage(const std::string& languageCode) override;

    bool boardValidatedPassed() const override;
    void setBoardValidatedPassed(bool isPassed) override;

    bool isConsumerProfilePassed() const override;
    void setIsConsumerProfilePassed(bool isPassed) override;

    std::optional<ConsumerProfileData> consumerProfile() const override;
    void setConsumerProfile(const ConsumerProfileData& profile) override;

    int getGameLevelsUnlocked(const std::string& gameName) override;
    void setGameLevelsUnlocked(const std::string& gameName, int unlockedLevels) override;

    std::optional<std::string> boardSerialNumber() const override;
    void setBoardSerialNumber(const std::string& serialNumber) override;

private:
    KeyValueStore& _store;
};

} // namespace lunko
