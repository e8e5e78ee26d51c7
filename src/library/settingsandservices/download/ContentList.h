#pragma once

#include "library/settingsandservices/download/ContentItem.h"
#include "library/util/manager/FileManager.h"

namespace lunko {

/// A file that gives the version of each story, game or language module under one key: {"games": {"chef_school": 3}}.
/// It is the form of the StoriesMetadataFile, the GamesMetadataFile and the LanguagesMetadataFile.
/// The server's and the device's have the same form. One that is unreadable or of another form throws an Error.
class ContentListFile {
public:
    static constexpr const char* STORIES_KEY = "stories";
    static constexpr const char* GAMES_KEY = "games";
    static constexpr const char* MODULES_KEY = "modules";

    ContentListFile(FileHandle file, const char* key) : _file(std::move(file)), _key(key) {}

    /// By name, ascending.
    ContentItems items() const;
    // These keep whatever else the file holds, and replace it in one step.
    void set(const ContentItem& item) const;
    /// Whether the item was listed.
    bool remove(const std::string& name) const;

private:
    FileHandle _file;
    const char* _key;
};

/// What the device's lists of the three kinds share: the list of the items of one kind that have been downloaded
/// whole, and its DoneFile, which says that no download of its items has been left unfinished. Each kind gives these
/// operations its own names. A list that cannot be read is set aside and begins again empty, so that the next download
/// fetches what it lacks; every other failure throws an Error.
class LocalContentList : public virtual Object {
protected:
    LocalContentList(Ref<IFileManager> fileManager, const char* key) : _fileManager(std::move(fileManager)), _key(key)
    {}

    /// Creates an empty list when there is none, or none that can be read.
    template <class Data>
    std::vector<Data> readItems() const
    {
        return contentDataOf<Data>(listFile().items());
    }
    /// Enters an item whose files have all arrived.
    void setItem(const ContentItem& item) const { listFile().set(item); }
    void createListDoneFile() const;
    void deleteListDoneFile() const { deleteDoneFileOf(path()); }
    /// Takes an item off this list and leaves the list incomplete, whether or not the item was listed, so that the next
    /// download fetches it again. The DoneFile goes first, as in `forgetItemIn`.
    void forgetItem(const std::string& name) const
    {
        deleteListDoneFile();
        listFile().remove(name);
    }
    /// Forgets an item whose file at `filePath` the device has lost, so that the next download fetches that file again
    /// and passes over the item's other files: the list's DoneFile goes first, then the file's, then the item.
    void forgetFileOf(const std::string& name, const std::string& filePath) const
    {
        deleteListDoneFile();
        deleteDoneFileOf(filePath);
        listFile().remove(name);
    }

    /// Whether the list that the device fetched last from the server holds the item. Without one that can be read
    /// nothing tells, and it may.
    bool isListedOnServer(const std::string& name) const;

    virtual std::string path() const = 0;
    virtual std::string emptyListText() const = 0;
    /// Where the list fetched from the server lies.
    virtual std::string remotePath() const = 0;

    const Ref<IFileManager>& fileManager() const { return _fileManager; }
    /// Deletes the DoneFile of a file or a list, if it has one.
    void deleteDoneFileOf(const std::string& path) const;
    /// Takes the item off another list of this kind, and deletes that list's DoneFile, before the list is replaced,
    /// when the list may have held it. A list that cannot be read is set aside as this one is; a missing one stays
    /// missing.
    void forgetItemIn(const std::string& listPath, const std::string& name) const;

private:
    ContentListFile listFile() const;

    Ref<IFileManager> _fileManager;
    const char* _key;
};

} // namespace lunko
