/*
 * Keeps the current language's list of modules, and can take a module off the lists of the other
 * supported languages.
 */
#include "library/settingsandservices/download/languages/LanguagesConfigurationsParser.h"

namespace lunko {

LanguagesConfigurationsParser::LanguagesConfigurationsParser(Ref<IFileManager> fileManager,
                                                             Ref<ILanguagesDirectories> languagesDirectories,
                                                             Ref<ILanguages> languages)
    : LocalContentList(std::move(fileManager), ContentListFile::MODULES_KEY),
      _directories(std::move(languagesDirectories)), _languages(std::move(languages))
{}

void LanguagesConfigurationsParser::forgetModuleInOtherLanguages(const std::string& moduleName)
{
    // The current language is recognised by its list having the same path as path(), and is
    // skipped, so its own list stays as it is.
    for (const LanguageModel& language : _languages->supportedLanguagesList())
        if (const std::string list = _directories->relativePathForLanguagesMetadataFileOf(language); list != path())
            forgetItemIn(list, moduleName);
}

} // namespace lunko
