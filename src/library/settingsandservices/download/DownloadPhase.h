#pragma once

#include "library/settingsandservices/download/DownloadStep.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/util/PlainName.h"

#include <algorithm>
#include <optional>

namespace lunko {

/// What the stories, the games and the language modules phases share: the download of all the items of one kind,
/// whose entries are `Data` and whose metadata file gives `FileNames`. Both halves can be run again, and each ends with
/// its complete event or with the failed event; only a list that fails is reported by the provider instead. Each kind
/// gives these operations the names that the sequencer calls, and calls on its own item download manager and local
/// list for the steps below.
template <class Data, class FileNames>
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
        _progressTracker = progressTracker;
        _parsedItems.clear();
        _filesToDownload = 0;
        requestList(metadataProvider, progressTracker, {this, &DownloadPhase::onList});
    }
    /// With the number of files that these items list, whether or not they are on the device.
    SingleEvent<int>& parsingCompleteEvent() { return _parsingCompleteEvent; }

    /// Downloads the items of the last parse, which must have completed, and enters each in the local list.
    void startDownload()
    {
        _position = 0;
        if (_parsedItems.empty())
            _downloadCompleteEvent.invoke();
        else if (passes([this] { deleteDoneFile(); }))
            downloadNextItem();
    }
    SingleEvent<>& downloadCompleteEvent() { return _downloadCompleteEvent; }

    SingleEvent<>& downloadFailedEvent() { return _downloadFailedEvent; }

    const std::weak_ptr<IDownloadProgressTracker>& progressTracker() const { return _progressTracker; }

    // The kind's handlers of its item manager's events.
    /// The metadata file of the item in work has been read; none passes the item over.
    void onItemParsed(std::optional<FileNames> fileNames, int fileCount)
    {
        if (fileNames) {
            _filesToDownload += fileCount;
            _parsedItems.push_back({_remoteItems[_position], std::move(*fileNames)});
        }
        ++_position;
        parseNextItem();
    }
    void onItemDownloaded()
    {
        const Data& item = _parsedItems.at(_position).data;
        if (!passes([&] { recordDownloaded(item); }))
            return;
        if (++_position < _parsedItems.size())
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
    /// ... and the DoneFile comes back after the last.
    virtual void handleAllDownloaded() = 0;
    /// The item's older version is about to be deleted.
    virtual void onReplacing(const Data&) {}

private:
    struct ParsedItem {
        Data data;
        FileNames fileNames;
    };

    void onList(const std::vector<Data>& localItems, const std::vector<Data>& remoteItems)
    {
        _localItems = localItems;
        _remoteItems = remoteItems;
        std::erase_if(_remoteItems, [](const Data& item) { return !isPlainName(nameOf(item)); });
        _position = 0;
        parseNextItem();
    }

    void parseNextItem()
    {
        if (_position < _remoteItems.size())
            downloadItemMetaData(_remoteItems[_position]);
        else
            _parsingCompleteEvent.invoke(_filesToDownload);
    }

    void downloadNextItem()
    {
        const ParsedItem& item = _parsedItems.at(_position);
        if (!replacesLocalItem(item.data))
            downloadItem(item.data, item.fileNames, false);
        else if (passes([&] { onReplacing(item.data); }))
            downloadItem(item.data, item.fileNames, true);
    }

    bool replacesLocalItem(const Data& item) const
    {
        const auto local =
            std::ranges::find_if(_localItems, [&](const Data& entry) { return nameOf(entry) == nameOf(item); });
        return local != _localItems.end() && item.isNewerVersion(versionOf(*local));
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
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;

    /// As it was when the parse began.
    std::vector<Data> _localItems;
    std::vector<Data> _remoteItems;
    std::vector<ParsedItem> _parsedItems;
    int _filesToDownload = 0;
    /// Of the item in work: in the remote items while parsing, in the parsed ones while downloading.
    std::size_t _position = 0;

    SingleEvent<int> _parsingCompleteEvent;
    SingleEvent<> _downloadCompleteEvent;
    SingleEvent<> _downloadFailedEvent;
};

} // namespace lunko
