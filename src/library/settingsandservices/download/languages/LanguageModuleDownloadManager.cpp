/*
 * Fetches one language module in two steps: its metadata file, which the parser turns into a list
 * of file names, and later the files themselves. The first step keeps the module in _moduleData,
 * so that its data can be joined to the parsed names before they are announced. The listener gives
 * those names back for the second step, which keeps them in _fileNames, where lists() reads them.
 * The metadata lies in the module's own directory, the files in the one for the current language.
 */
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
    // A missing key gives a null value, and a loop over null runs zero times, so a module without
    // narrations is valid.
    const json narrations = module.value("narrationsFileNamesList", json());
    // The library would also loop over an object's values, or once over a single text, so anything
    // but a list has to be refused here.
    Ensure::isTrue(narrations.is_null() || narrations.is_array(), file.path + " holds no list of narrations");
    for (const json& narration : narrations) {
        // Checked first because the conversion to a string below would throw the JSON library's
        // own exception for another type, not an Error.
        Ensure::isTrue(narration.is_string(), file.path + " lists a narration that is not a text");
        names.push_back(narration);
    }
    // A name that is not plain is dropped without failing the module: of three names with one
    // such, two are left, and two files are counted.
    std::erase_if(names, [](const std::string& name) { return !isPlainName(name); });
    return {.moduleFileNames = std::move(names)};
}

LanguageModuleDownloadManager::LanguageModuleDownloadManager(
    Ref<IFileListDownloader> fileListDownloader, Ref<IFileDownloader> fileDownloader, Ref<IFileManager> fileManager,
    Ref<ILanguageModuleConfigurationParser> languageModuleConfigurationParser,
    Ref<ILanguagesDirectories> languagesDirectories)
    : ItemDownloadManager(std::move(fileListDownloader), std::move(fileDownloader), std::move(fileManager),
                          LogManager::getLogger<LanguageModuleDownloadManager>()),
      _parser(std::move(languageModuleConfigurationParser)), _directories(std::move(languagesDirectories))
{}

ContentDirectory LanguageModuleDownloadManager::directoryOf(const std::string& moduleName) const
{
    return {_directories->relativePathForLanguageModule(moduleName),
            _directories->absoluteURLForLanguageModule(moduleName)};
}

void LanguageModuleDownloadManager::downloadModuleMetaData(const LanguageModuleData& moduleData,
                                                           std::weak_ptr<IDownloadProgressTracker> progressTracker)
{
    // Copied, because the handler below runs when the file is there and the caller's reference may
    // be gone by then.
    _moduleData = moduleData;
    downloadMetaData(directoryOf(_moduleData.moduleName), _directories->moduleMetadataFileName(),
                     std::move(progressTracker), [this](const FileHandle& file) {
                         LanguageModuleFileNames moduleFileNames;
                         // If parsing does not pass, the handler ends here and the complete event
                         // is not raised with an empty list.
                         if (!passes([&] { moduleFileNames = _parser->languageModuleConfiguration(file); }))
                             return;
                         moduleFileNames.languageModuleData = _moduleData;
                         _moduleMetaDataCompleteEvent.invoke(moduleFileNames);
                     });
}

void LanguageModuleDownloadManager::downloadModule(const LanguageModuleFileNames& moduleFileNames)
{
    _fileNames = moduleFileNames;
    download(lists());
}

void LanguageModuleDownloadManager::startDownloadActionsForNewModuleVersion(
    const LanguageModuleFileNames& moduleFileNames)
{
    // Has to be set before lists() is called, which takes both the module's name and its files
    // from this field.
    _fileNames = moduleFileNames;
    const std::string moduleName = _fileNames.languageModuleData.moduleName;
    // The whole module directory goes, not just the current language's part. The lambda refers to
    // the local moduleName, so it may run only during this call.
    downloadNewVersion(
        moduleName, [&] { fileManager().deleteDirectory(directoryOf(moduleName).path); }, lists());
}

std::vector<FileList> LanguageModuleDownloadManager::lists() const
{
    const std::string& moduleName = _fileNames.languageModuleData.moduleName;
    const ContentDirectory directory{_directories->relativePathLanguageModuleForCurrentLanguage(moduleName),
                                     _directories->absoluteURLLanguageModuleForCurrentLanguage(moduleName)};
    return {{directory, _fileNames.moduleFileNames}};
}

} // namespace lunko
