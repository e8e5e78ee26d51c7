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
    for (const LanguageModel& language : _languages->supportedLanguagesList()) {
        const FileHandle file =
            fileManager()->resolvePath(_directories->relativePathForLanguagesMetadataFileOf(language));
        if (file.path != path() && file.exists() &&
            ContentListFile(file, ContentListFile::MODULES_KEY).remove(moduleName))
            deleteDoneFileOf(file.path);
    }
}

} // namespace lunko
