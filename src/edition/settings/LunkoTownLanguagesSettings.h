/*
 * Lists the languages the edition offers and the root directory of their files.
 */
#pragma once

#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

class LunkoTownLanguagesSettings final : public ILanguagesSettings {
public:
    // Returns a reference to a member, so it is valid only as long as this settings object lives.
    const std::vector<LanguageModel>& supportedLanguages() const override { return _supportedLanguages; }

private:
    // Arabic alone passes the right-to-left flag; the other languages rely on the constructor's
    // default. A new right-to-left language must pass it too.
    const std::vector<LanguageModel> _supportedLanguages{
        LanguageModel(Languages::LANGUAGE_ENGLISH),
        LanguageModel(Languages::LANGUAGE_FRENCH),
        LanguageModel(Languages::LANGUAGE_ARABIC, /*isRightToLeft=*/true),
        LanguageModel(Languages::LANGUAGE_GERMAN),
        LanguageModel(Languages::LANGUAGE_ITALIAN),
    };
};

class LunkoTownLanguagesDirectoriesSettings final : public ILanguagesDirectoriesSettings {
public:
    std::string languagesRootDirectory() const override { return "com/orvix/lunkotown/languages/"; }
};

} // namespace lunko
