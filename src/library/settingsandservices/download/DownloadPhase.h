#pragma once

#include "library/settingsandservices/download/ContentList.h"
#include "library/settingsandservices/download/IDownloadProvider.h"
#include "library/settingsandservices/download/ItemDownloadManager.h"

namespace lunko {

/// The download of all the stories, all the games or all the language modules. Both halves can be run again, and each
/// ends with its complete event or with the failed event; only a list that fails is reported by the provider instead.
class IDownloadPhase : public virtual Object {
public:
    /// Gets the list from the provider, then the metadata file of each item that is new or newer. An item whose name is
    /// not plain is passed over.
    virtual void startParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                              IDownloadProvider& metadataProvider) = 0;
    /// With the number of files that these items list, whether or not they are on the device.
    virtual SingleEvent<int>& parsingCompleteEvent() = 0;

    /// Downloads the items of the last parse, which must have completed, and enters each in the local list.
    virtual void startDownload() = 0;
    virtual SingleEvent<>& downloadCompleteEvent() = 0;

    virtual SingleEvent<>& downloadFailedEvent() = 0;
    /// Stops the files that are still arriving after a failure.
    virtual void cancel() = 0;
};

class DownloadPhase : public virtual IDownloadPhase {
public:
    void startParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                      IDownloadProvider& metadataProvider) override;
    SingleEvent<int>& parsingCompleteEvent() override { return _parsingCompleteEvent; }

    void startDownload() override;
    SingleEvent<>& downloadCompleteEvent() override { return _downloadCompleteEvent; }

    SingleEvent<>& downloadFailedEvent() override { return _downloadFailedEvent; }
    void cancel() override { _itemManager->cancel(); }

protected:
    DownloadPhase(Ref<ILocalContentList> localList, Ref<IItemDownloadManager> itemManager);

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
