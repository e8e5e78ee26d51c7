#pragma once

#include "library/settingsandservices/Settings.h"

#include <optional>
#include <string>
#include <vector>

namespace lunko {

class LanguageModel {
public:
    explicit LanguageModel(std::string languageCode, bool isRightToLeft = false)
        : _languageCode(std::move(languageCode)), _isRightToLeft(isRightToLeft)
    {}

    const std::string& languageCode() const { return _languageCode; }
    bool isRightToLeft() const { return _isRightToLeft; }

    bool operator==(const LanguageModel&) const = default;

private:
    std::string _languageCode;
    bool _isRightToLeft;
};

class ILanguagesSettings : public virtual Object {
public:
    /// In the order in which the edition offers them.
    virtual const std::vector<LanguageModel>& supportedLanguages() const = 0;
};

/// The language that the application speaks. It is looked up in the settings at every call.
class ILanguages : public virtual Object {
public:
    /// None until one is chosen, and when the stored one is no longer supported.
    virtual std::optional<LanguageModel> currentLanguageModel() const = 0;
    /// Throws for a language that the edition does not support.
    virtual void setCurrentLanguageModel(const LanguageModel& model) = 0;
    virtual bool currentLanguageIsRightToLeft() const = 0;
    virtual std::vector<LanguageModel> supportedLanguagesList() const = 0;

    /// For what makes no sense without a language: throws while none is chosen.
    std::string currentLanguageCode() const;
};

class Languages final : public ILanguages {
public:
    static constexpr const char* LANGUAGE_ENGLISH = "en";
    static constexpr const char* LANGUAGE_FRENCH = "fr";
    static constexpr const char* LANGUAGE_ARABIC = "ar";
    static constexpr const char* LANGUAGE_GERMAN = "de";
    static constexpr const char* LANGUAGE_ITALIAN = "it";

    Languages(Ref<ISettings> settings, Ref<ILanguagesSettings> languagesSettings);

    std::optional<LanguageModel> currentLanguageModel() const override;
    void setCurrentLanguageModel(const LanguageModel& model) override;
    bool currentLanguageIsRightToLeft() const override;
    std::vector<LanguageModel> supportedLanguagesList() const override;

private:
    std::optional<LanguageModel> findSupported(const std::optional<std::string>& languageCode) const;

    Ref<ISettings> _settings;
    Ref<ILanguagesSettings> _languagesSettings;
};

} // namespace lunko
