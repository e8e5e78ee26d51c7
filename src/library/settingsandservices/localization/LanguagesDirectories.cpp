/*
 * Builds the paths and URLs of the language packs purely by joining strings. The root directory
 * and the base URL are fixed at construction, while the language code is asked of the language
 * service at each call, so a path obtained earlier goes stale when the language changes. Module
 * names go through ensurePlainName before they enter a path and through urlSegment before they
 * enter a URL.
 */
#include "library/settingsandservices/localization/LanguagesDirectories.h"

#include "library/util/PlainName.h"
#include "library/util/Text.h"
#include "library/util/manager/FileManager.h"

namespace lunko {
namespace {

// Has no extension, because callers can ask for the bare name; the name of the done marker below
// carries its own.
constexpr const char* LANGUAGES_METADATA_FILENAME = "languagesmetadata";
constexpr const char* LANGUAGES_METADATA_DONE_FILENAME = "languagesmetadata.json.done";
constexpr const char* LANGUAGE_MODULE_METADATA_FILENAME = "metadata.json";
constexpr const char* DIRECTORY_PATH_TEMPLATE = "{0}{1}/";
constexpr const char* SUBDIRECTORIES_PATH_TEMPLATE = "{0}{1}/{2}/";

} // namespace

// The version manager and the settings are read once and not kept, so a later change of the
// content version does not reach _languagesUrl.
LanguagesDirectories::LanguagesDirectories(Ref<ILanguages> languages,
                                           const Ref<IContentVersionManager>& contentVersionManager,
                                           const Ref<ILanguagesDirectoriesSettings>& settings)
    : _languages(std::move(languages)), _root(settings->languagesRootDirectory()),
      _languagesUrl(contentVersionManager->applicationURLForCurrentVersion() + "languages/")
{}

std::string LanguagesDirectories::relativePathForLanguagesMetadataFile(bool withExtension) const
{
    // With the root "packs/" and French current, false gives "packs/fr_languagesmetadata" and true
    // appends the JSON extension to that.
    return _root + (withExtension ? languagesMetadataFileName() : inCurrentLanguage(LANGUAGES_METADATA_FILENAME));
}

std::string LanguagesDirectories::relativePathForLanguagesMetadataFileOf(const LanguageModel& language) const
{
    // The code comes from the argument, so this works while no language is chosen. The layout must
    // match that of inCurrentLanguage, or one language would get two different file names.
    return _root + language.languageCode() + "_" + LANGUAGES_METADATA_FILENAME + FileManager::JSON_FILE_EXTENSION;
}

std::string LanguagesDirectories::relativePathForDoneLanguagesMetadataFile() const
{
    return _root + inCurrentLanguage(LANGUAGES_METADATA_DONE_FILENAME);
}

std::string LanguagesDirectories::relativePathForRemoteLanguagesMetadata() const
{
    return _root + "remote_languagesMetadata/";
}

std::string LanguagesDirectories::relativePathLanguageModuleForCurrentLanguage(const std::string& module) const
{
    return moduleDirectory(module) + "/";
}

std::string LanguagesDirectories::relativePathForLanguageModule(const std::string& module) const
{
    return _root + ensurePlainName(module) + "/";
}

std::string LanguagesDirectories::languagesMetadataContent() const
{
    return R"({"modules" :{}})";
}

std::string LanguagesDirectories::languagesMetadataFileName() const
{
    return inCurrentLanguage(LANGUAGES_METADATA_FILENAME) + FileManager::JSON_FILE_EXTENSION;
}

std::string LanguagesDirectories::moduleMetadataFileName() const
{
    return LANGUAGE_MODULE_METADATA_FILENAME;
}

std::string LanguagesDirectories::absoluteURLLanguageModuleForCurrentLanguage(const std::string& module) const
{
    return substitute(SUBDIRECTORIES_PATH_TEMPLATE, _languagesUrl, urlSegment(module),
                      _languages->currentLanguageCode());
}

std::string LanguagesDirectories::absoluteURLForLanguageModule(const std::string& module) const
{
    return substitute(DIRECTORY_PATH_TEMPLATE, _languagesUrl, urlSegment(module));
}

std::string LanguagesDirectories::moduleDirectory(const std::string& module) const
{
    // The module comes before the language: "toolbar" in French under "packs/" gives
    // "packs/toolbar/fr".
    return relativePathForLanguageModule(module) + _languages->currentLanguageCode();
}

std::string LanguagesDirectories::inCurrentLanguage(const std::string& fileName) const
{
    return _languages->currentLanguageCode() + "_" + fileName;
}

} // namespace lunko
