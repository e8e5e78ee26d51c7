#include "library/settingsandservices/download/languages/LanguageModuleDownloadManager.h"

#include "library/util/Ensure.h"
#include "library/util/JsonFile.h"
#include "library/util/PlainName.h"

#include <nlohmann/json.hpp>

namespace lunko {

using nlohmann::json;

LanguageModuleFileNames LanguageModuleConfigurationParser::languageModuleConfiguration(const FileHandle& file) const
{
    const auto logger = LogManager::getLogger<LanguageModuleConfigurationParser>();
    logger.debug("Loading metadata for language module.");
    const json module = readJsonFile(file);
    logger.debug("Building file name list for language module.");

    std::vector<std::string> names{requiredText(module, "textsLocalizationFileName")};
    const json narrations = module.value("narrationsFileNamesList", json());
    Ensure::isTrue(narrations.is_null() || narrations.is_array(), file.path + " holds no list of narrations");
    for (const json& narration : narrations) {
        Ensure::isTrue(narration.is_string(), file.path + " lists a narration that is not a text");
        names.push_back(narration);
    }
    std::erase_if(names, [](const std::string& name) { return !isPlainName(name); });
    return {std::move(names)};
}

LanguageModuleDownloadManager::LanguageModuleDownloadManager(Ref<IFileListDownloader> fileListDownloader,
                                                             Ref<IFileDownloader> fileDownloader,
                                                             Ref<IFileManager> fileManager,
                                                             Ref<ILanguageModuleConfigurationParser> parser,
                                                             Ref<ILanguagesDirectories> languagesDirectories)
    : ItemDownloadManager(std::move(fileListDownloader), std::move(fileDownloader), std::move(fileManager),
                          LogManager::getLogger<LanguageModuleDownloadManager>()),
      _parser(std::move(parser)), _directories(std::move(languagesDirectories))
{}

ContentDirectory LanguageModuleDownloadManager::directoryOf(const std::string& name) const
{
    return {_directories->relativePathForLanguageModule(name), _directories->absoluteURLForLanguageModule(name)};
}

std::optional<std::vector<FileList>> LanguageModuleDownloadManager::readMetadata(const std::string& name,
                                                                                 const FileHandle& file) const
{
    const ContentDirectory directory{_directories->relativePathLanguageModuleForCurrentLanguage(name),
                                     _directories->absoluteURLLanguageModuleForCurrentLanguage(name)};
    return std::vector<FileList>{{directory, _parser->languageModuleConfiguration(file).moduleFileNames}};
}

} // namespace lunko
