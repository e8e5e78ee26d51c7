#pragma once

#include "library/settingsandservices/download/ContentList.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/settingsandservices/download/ItemDownloadManager.h"

namespace lunko {

/// What the stories, the games and the language modules phases share: the download of all the items of one kind. Both
/// halves can be run again, and each ends with its complete event or with the failed event; only a list that fails is
/// reported by the provider instead. Each kind gives these operations the names that the sequencer calls.
class DownloadPhase : public virtual Object {
protected:
    DownloadPhase(Ref<ILocalContentList> localList, Ref<IItemDownloadManager> itemManager);

    /// Gets the list from the provider, then the metadata file of each item that is new or newer. An item whose name is
    /// not plain is passed over.
    void startParsing(const Ref<IDownloadProgressTracker>& progressTracker, IDownloadProvider& metadataProvider);
    /// With the number of files that these items list, whether or not they are on the device.
    SingleEvent<int>& parsingCompleteEvent() { return _parsingCompleteEvent; }

    /// Downloads the items of the last parse, which must have completed, and enters each in the local list.
    void startDownload();
    SingleEvent<>& downloadCompleteEvent() { return _downloadCompleteEvent; }

    SingleEvent<>& downloadFailedEvent() { return _downloadFailedEvent; }
    /// Stops the files that are still arriving after a failure.
    void cancelDownloads() { _itemManager->cancel(); }

    void onDestroy() override;

    virtual void requestList(IDownloadProvider& provider, const Ref<IDownloadProgressTracker>& progressTracker,
                             Handler<const ContentItems&, const ContentItems&> onList) = 0;
    // An Error from one of these two fails the phase.
    /// The item's older version is about to be deleted.
    virtual void onReplacing(const ContentItem&) {}
    /// The item is on the device and in the local list.
    virtual void onDownloaded(const ContentItem&) {}

private:
    void onList(const ContentItems& localItems, const ContentItems& remoteItems);
    void parseNextItem();
    void onItemParsed(std::optional<ItemFiles> files);

    void downloadNextItem();
    void onItemDownloaded();
    bool replacesLocalItem(const ContentItem& item) const;
    /// Reports the failure of a step that throws.
    bool passes(auto step);

    Ref<ILocalContentList> _localList;
    Ref<IItemDownloadManager> _itemManager;
    std::weak_ptr<IDownloadProgressTracker> _progressTracker;

    /// As it was when the parse began.
    ContentItems _localItems;
    ContentItems _remoteItems;
    std::vector<ItemFiles> _parsedItems;
    int _filesToDownload = 0;
    /// Of the item in work: in the remote items while parsing, in the parsed ones while downloading.
    std::size_t _position = 0;

    SingleEvent<int> _parsingCompleteEvent;
    SingleEvent<> _downloadCompleteEvent;
    SingleEvent<> _downloadFailedEvent;
};

} // namespace lunko
