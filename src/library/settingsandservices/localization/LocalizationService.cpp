/*
 * Turns a JSON object of texts into a table that is searched by key. Downloaded and embedded texts
 * both go through parseObject and resourcesOf; they differ in their source and in that the
 * embedded document has an outer level keyed by language code.
 */
#include "library/settingsandservices/localization/LocalizationService.h"

#include "library/util/Ensure.h"
#include "runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace lunko {

using nlohmann::json;

namespace {

constexpr const char* EMBEDDED_TEXTS = "texts/embedded.json";

json parseObject(const std::string& document, const std::string& path)
{
    // The false turns off parse exceptions. A malformed document then yields a discarded value,
    // which is no object either, so the one check below covers both cases.
    json object = json::parse(document, nullptr, false);
    Ensure::isTrue(object.is_object(), "The texts file " + path + " is not a JSON object");
    return object;
}

LocalizedResources resourcesOf(const json& object)
{
    LocalizedResources::Texts texts;
    for (const auto& [key, value] : object.items())
        if (value.is_string())
            texts.emplace(key, value);
    return LocalizedResources(std::move(texts));
}

} // namespace

std::optional<std::string> LocalizedResources::getLocalizedText(std::string_view key) const
{
    const auto found = _texts.find(key);
    return found == _texts.end() ? std::nullopt : std::optional(found->second);
}

LocalizationService::LocalizationService(Ref<IFileManager> fileManager, Ref<ILanguages> languages)
    : _fileManager(std::move(fileManager)), _languages(std::move(languages))
{}

LocalizedResources LocalizationService::getLocalizedResourcesFromFile(const std::string& directory) const
{
    const std::string name = substitute(LOCALIZATIONFILE_TEMPLATE, directory, LOCALIZATION_FILENAME);
    const std::string path = name + FileManager::JSON_FILE_EXTENSION;
    const std::optional<std::string> document =
        _fileManager->loadStringFromFile(name, FileManager::JSON_FILE_EXTENSION);
    Ensure::isNotNull(document, "The texts file " + path + " cannot be read");
    return resourcesOf(parseObject(*document, path));
}

LocalizedResources LocalizationService::getEmbeddedLocalizedResources(const std::string& languageCode) const
{
    // The parsed object is not const, so indexing it with a language code that it lacks inserts a
    // null. Iterating over null yields nothing, and the caller gets empty resources instead of an
    // exception.
    return resourcesOf(parseObject(runtime().package().read(EMBEDDED_TEXTS), EMBEDDED_TEXTS)[languageCode]);
}

} // namespace lunko
