#include "library/settingsandservices/download/DownloadPhase.h"

#include "library/settingsandservices/download/DownloadStep.h"
#include "library/util/PlainName.h"

#include <algorithm>

namespace lunko {

DownloadPhase::DownloadPhase(Ref<ILocalContentList> localList, Ref<IItemDownloadManager> itemManager)
    : _localList(std::move(localList)), _itemManager(std::move(itemManager))
{
    _itemManager->metaDataCompleteEvent().set({this, &DownloadPhase::onItemParsed});
    _itemManager->downloadCompleteEvent().set({this, &DownloadPhase::onItemDownloaded});
    _itemManager->downloadFailedEvent().set({this, [this] { _downloadFailedEvent.invoke(); }});
}

void DownloadPhase::onDestroy()
{
    _itemManager->destroy();
    Object::onDestroy();
}

bool DownloadPhase::passes(auto step)
{
    if (tryStep(LogManager::getLogger(typeid(*this)), step))
        return true;
    _downloadFailedEvent.invoke();
    return false;
}

void DownloadPhase::startParsing(const Ref<IDownloadProgressTracker>& progressTracker,
                                 IDownloadProvider& metadataProvider)
{
    _progressTracker = progressTracker;
    _parsedItems.clear();
    _filesToDownload = 0;
    requestList(metadataProvider, progressTracker, {this, &DownloadPhase::onList});
}

void DownloadPhase::onList(const ContentItems& localItems, const ContentItems& remoteItems)
{
    _localItems = localItems;
    _remoteItems = remoteItems;
    std::erase_if(_remoteItems, [](const ContentItem& item) { return !isPlainName(item.name); });
    _position = 0;
    parseNextItem();
}

void DownloadPhase::parseNextItem()
{
    if (_position < _remoteItems.size())
        _itemManager->downloadMetaData(_remoteItems[_position]);
    else
        _parsingCompleteEvent.invoke(_filesToDownload);
}

void DownloadPhase::onItemParsed(std::optional<ItemFiles> files)
{
    if (files) {
        _filesToDownload += files->fileCount();
        _parsedItems.push_back(std::move(*files));
    }
    ++_position;
    parseNextItem();
}

void DownloadPhase::startDownload()
{
    _position = 0;
    if (_parsedItems.empty())
        _downloadCompleteEvent.invoke();
    else if (passes([this] { _localList->deleteDoneFile(); }))
        downloadNextItem();
}

void DownloadPhase::downloadNextItem()
{
    const ItemFiles& files = _parsedItems.at(_position);
    if (!replacesLocalItem(files.item))
        _itemManager->download(files, _progressTracker);
    else if (passes([&] { onReplacing(files.item); }))
        _itemManager->startDownloadActionsForNewVersion(files, _progressTracker);
}

void DownloadPhase::onItemDownloaded()
{
    const ContentItem& item = _parsedItems.at(_position).item;
    const bool isRecorded = passes([&] {
        _localList->updateLocalFile(item);
        onDownloaded(item);
    });
    if (!isRecorded)
        return;
    if (++_position < _parsedItems.size())
        downloadNextItem();
    else if (passes([this] { _localList->createDoneFile(); }))
        _downloadCompleteEvent.invoke();
}

bool DownloadPhase::replacesLocalItem(const ContentItem& item) const
{
    const auto local = std::ranges::find(_localItems, item.name, &ContentItem::name);
    return local != _localItems.end() && item.isNewerVersion(local->version);
}

} // namespace lunko
