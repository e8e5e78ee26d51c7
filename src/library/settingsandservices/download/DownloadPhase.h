#pragma once

#include "library/settingsandservices/download/DownloadStep.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/util/PlainName.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace lunko {

/// Where a kind's phase keeps its state.
template <class Kind, class Data, class FileNames>
struct DownloadPhaseFields {
    /// As it was when the parse began.
    std::vector<Data> Kind::*localList;
    /// The items that are new or newer, less those that are passed over.
    std::vector<Data> Kind::*remoteList;
    /// One for each remote item that has been parsed, in the same order.
    std::vector<FileNames> Kind::*filesNames;
    /// Of the item in work, -1 before the first.
    int Kind::*remoteListIndex;
    Data Kind::*currentItem;
    std::weak_ptr<IDownloadProgressTracker> Kind::*progressTracker;
    int Kind::*filesToDownload;
};

/// What the stories, the games and the language modules phases share: the download of all the items of one kind,
/// whose entries are `Data` and whose metadata file gives `FileNames`. Both halves can be run again, and each ends with
/// its complete event or with the failed event; only a list that fails is reported by the provider instead. Each kind
/// gives these operations the names that the sequencer calls, calls on its own item download manager and local list
/// for the steps below, and keeps the state in fields of its own, which `phaseFields()` names.
template <class Kind, class Data, class FileNames>
class DownloadPhase : public virtual Object {
protected:
    /// The item manager is destroyed with the phase.
    explicit DownloadPhase(Ref<Object> itemManager) : _itemManager(std::move(itemManager)) {}

    void onDestroy() override
    {
        _itemManager->destroy();
        Object::onDestroy();
    }

    /// Gets the list from the provider, then the metadata file of each item that is new or newer. An item whose name is
    /// not plain is passed over.
    void startParsing(const Ref<IDownloadProgressTracker>& progressTracker, IDownloadProvider& metadataProvider)
    {
        field(fields().progressTracker) = progressTracker;
        field(fields().filesNames).clear();
        field(fields().filesToDownload) = 0;
        requestList(metadataProvider, progressTracker, {this, &DownloadPhase::onList});
    }
    /// With the number of files that these items list, whether or not they are on the device.
    SingleEvent<int>& parsingCompleteEvent() { return _parsingCompleteEvent; }

    /// Downloads the items of the last parse, which must have completed, and enters each in the local list.
    void startDownload()
    {
        field(fields().remoteListIndex) = -1;
        if (field(fields().filesNames).empty()) {
            // The device holds every item, so the list is whole, also when its DoneFile went with a sync that failed.
            if (passes([this] { handleAllDownloaded(); }))
                _downloadCompleteEvent.invoke();
        } else if (passes([this] { deleteDoneFile(); }))
            downloadNextItem();
    }
    SingleEvent<>& downloadCompleteEvent() { return _downloadCompleteEvent; }

    SingleEvent<>& downloadFailedEvent() { return _downloadFailedEvent; }

    // The kind's handlers of its item manager's events.
    /// The metadata file of the item in work has been read; none passes the item over.
    void onItemParsed(std::optional<FileNames> fileNames, int fileCount)
    {
        if (fileNames) {
            field(fields().filesToDownload) += fileCount;
            field(fields().filesNames).push_back(std::move(*fileNames));
        } else {
            std::vector<Data>& remoteList = field(fields().remoteList);
            remoteList.erase(remoteList.begin() + field(fields().remoteListIndex)--);
        }
        parseNextItem();
    }
    void onItemDownloaded()
    {
        if (!passes([this] { recordDownloaded(field(fields().currentItem)); }))
            return;
        if (isBeforeLast())
            downloadNextItem();
        else if (passes([this] { handleAllDownloaded(); }))
            _downloadCompleteEvent.invoke();
    }
    void onItemFailed() { _downloadFailedEvent.invoke(); }

    virtual void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                             Handler<const std::vector<Data>&, const std::vector<Data>&> onList) = 0;
    virtual void downloadItemMetaData(const Data& item) = 0;
    /// Either fetches the item's files or, for a newer version of an item on the device, replaces them.
    virtual void downloadItem(const Data& item, const FileNames& fileNames, bool isNewVersion) = 0;

    // An Error from one of these fails the phase.
    /// The list's DoneFile goes as the download of its items begins, ...
    virtual void deleteDoneFile() = 0;
    /// ... the item's entry is set when its files are on the device, ...
    virtual void recordDownloaded(const Data& item) = 0;
    /// ... and the DoneFile comes back after the last, or at once when there is nothing to fetch.
    virtual void handleAllDownloaded() = 0;
    /// The item's older version is about to be deleted.
    virtual void onReplacing(const Data&) {}

private:
    static constexpr DownloadPhaseFields<Kind, Data, FileNames> fields() { return Kind::phaseFields(); }

    template <class T>
    T& field(T Kind::*member)
    {
        return static_cast<Kind&>(*this).*member;
    }

    void onList(const std::vector<Data>& localItems, const std::vector<Data>& remoteItems)
    {
        field(fields().localList) = localItems;
        std::vector<Data>& remoteList = field(fields().remoteList) = remoteItems;
        std::erase_if(remoteList, [](const Data& item) { return !isPlainName(nameOf(item)); });
        field(fields().remoteListIndex) = -1;
        parseNextItem();
    }

    void parseNextItem()
    {
        const std::vector<Data>& remoteList = field(fields().remoteList);
        const int index = ++field(fields().remoteListIndex);
        if (index == std::ssize(remoteList))
            return _parsingCompleteEvent.invoke(field(fields().filesToDownload));
        downloadItemMetaData(field(fields().currentItem) = remoteList[index]);
    }

    bool isBeforeLast() { return field(fields().remoteListIndex) + 1 < std::ssize(field(fields().filesNames)); }

    void downloadNextItem()
    {
        const int index = ++field(fields().remoteListIndex);
        const Data& item = field(fields().currentItem) = field(fields().remoteList).at(index);
        const FileNames& fileNames = field(fields().filesNames).at(index);
        if (!replacesLocalItem(item))
            downloadItem(item, fileNames, false);
        else if (passes([&] { onReplacing(item); }))
            downloadItem(item, fileNames, true);
    }

    bool replacesLocalItem(const Data& item)
    {
        const std::vector<Data>& localList = field(fields().localList);
        const auto local =
            std::ranges::find_if(localList, [&](const Data& entry) { return nameOf(entry) == nameOf(item); });
        return local != localList.end() && item.isNewerVersion(versionOf(*local));
    }

    /// Reports the failure of a step that throws.
    bool passes(auto step)
    {
        if (tryStep(LogManager::getLogger(typeid(*this)), step))
            return true;
        _downloadFailedEvent.invoke();
        return false;
    }

    Ref<Object> _itemManager;
    SingleEvent<int> _parsingCompleteEvent;
    SingleEvent<> _downloadCompleteEvent;
    SingleEvent<> _downloadFailedEvent;
};

} // namespace lunko
