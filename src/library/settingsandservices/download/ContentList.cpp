#include "library/settingsandservices/download/ContentList.h"

#include "library/settingsandservices/download/DoneFile.h"
#include "library/settingsandservices/logging/LogManager.h"
#include "library/util/Ensure.h"
#include "library/util/JsonFile.h"
#include "runtime/core/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace lunko {
namespace {

using nlohmann::json;

const auto LOGGER = LogManager::getLogger<LocalContentList>();

json readList(const FileHandle& file, const char* key)
{
    json document = readJsonFile(file);
    Ensure::isTrue(document.contains(key) && document[key].is_object(),
                   substitute("{0} holds no list of {1}", file.path, key));
    return document;
}

/// A failure leaves the old list whole. Unlike `Storage::save` it does not wait for its bytes to reach the disk, which,
/// once for every item, would take as long as the download: they go there with the files that the list vouches for,
/// before the version file is put in place. What takes an item off a list deletes the list's DoneFile first.
void writeList(const FileHandle& file, std::string_view text)
{
    const std::string aside = file.path + ".new";
    FileStream stream = file.storage.open(aside, FileStream::Mode::Write);
    stream.write(text);
    stream.close();
    file.storage.rename(aside, file.path);
}

/// What a list's file holds. Null stands for the empty list.
enum class Reading { List, Null, SetAside };

/// A file that cannot be read as a list is set aside, or every download would fail on it again.
Reading readingOf(const ContentListFile& list, const FileHandle& file)
{
    try {
        if (readJsonFile(file).is_null())
            return Reading::Null;
        list.items();
        return Reading::List;
    } catch (const Error& error) {
        LOGGER.warning("{0}", error.what());
        file.storage.setAside(file.path);
        return Reading::SetAside;
    }
}

bool isListed(const ContentListFile& list, const std::string& name)
{
    return std::ranges::any_of(list.items(), [&](const ContentItem& item) { return item.name == name; });
}

} // namespace

ContentItems ContentListFile::items() const
{
    const json document = readList(_file, _key);
    ContentItems items;
    for (const auto& [name, version] : document[_key].items())
        items.push_back({name, wholeNumberOf(version)});
    return items;
}

void ContentListFile::set(const ContentItem& item) const
{
    json document = readList(_file, _key);
    document[_key][item.name] = item.version;
    writeList(_file, document.dump());
}

bool ContentListFile::remove(const std::string& name) const
{
    json document = readList(_file, _key);
    if (document[_key].erase(name) == 0)
        return false;
    writeList(_file, document.dump());
    return true;
}

bool LocalContentList::isListedOnServer(const std::string& name) const
{
    try {
        return isListed(ContentListFile(_fileManager->resolvePath(remotePath()), _key), name);
    } catch (const Error&) {
        return true;
    }
}

void LocalContentList::createListDoneFile() const
{
    _fileManager->createFile(DoneFile::of(path()))->close();
}

void LocalContentList::deleteDoneFileOf(const std::string& path) const
{
    DoneFile::remove(*_fileManager, path);
}

void LocalContentList::forgetItemIn(const std::string& listPath, const std::string& name) const
{
    const FileHandle file = _fileManager->resolvePath(listPath);
    if (!file.exists())
        return;
    const ContentListFile list(file, _key);
    const Reading reading = readingOf(list, file);
    if (reading == Reading::SetAside) {
        deleteDoneFileOf(listPath);
    } else if (reading == Reading::List && isListed(list, name)) {
        // The new list's bytes are not synced when it replaces the old one, so the DoneFile goes first: a loss of power
        // in between must not leave it vouching for an empty list.
        deleteDoneFileOf(listPath);
        list.remove(name);
    }
}

ContentListFile LocalContentList::listFile() const
{
    const FileHandle file = _fileManager->resolvePath(path());
    const ContentListFile list(file, _key);
    if (!file.exists() || readingOf(list, file) != Reading::List)
        writeList(file, emptyListText());
    return list;
}

} // namespace lunko
