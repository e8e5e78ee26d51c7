/*
 * Declares the client of the web API and the narrower interface through which a caller can set the
 * two identifiers and search for videos. Each operation returns a loader at once; the caller adds
 * its listeners to that and can abort through it. The client keeps the loader paired with its
 * transfer until the request ends.
 */
#pragma once

#include "portal/OrvixPortalLoader.h"

#include <map>

namespace lunko {
class HttpTransfer;
struct HttpFailure;
} // namespace lunko

namespace lunko::portal {

class IOrvixPortal : public virtual Object {
public:
    static constexpr int DEFAULT_BULK_SIZE = 100;

    /// Answered by a VideoListResponse.
    virtual Ref<IOrvixPortalLoader> getVideoList(const VideoMetadata& filter, int page = 0,
                                                 int bulkSize = DEFAULT_BULK_SIZE, bool shuffledResults = true) = 0;
    /// Every request carries these two.
    virtual void setAppKey(std::string appKey) = 0;
    virtual void setDeviceId(std::string deviceId) = 0;
};

/// The client of the maker's web API. Every operation starts one request, whose outcome comes as a later event. It
/// never retries. Destroying the client aborts what is in flight.
class OrvixPortal final : public IOrvixPortal {
public:
    using Request = Ref<IOrvixPortalLoader>;

    void setAppKey(std::string appKey) override;
    void setDeviceId(std::string deviceId) override;

    Request getAudioCategories();
    Request getAudioList(const AudioMetadata& filter, int page = 0, int bulkSize = DEFAULT_BULK_SIZE,
                         bool shuffledResults = true);
    Request addAudioMetadata(const AudioMetadata& metadata);
    Request uploadAudioBinary(double audioId, const Bytes& content);
    Request downloadAudioBinary(double audioId);
    Request addAudioStats(const AudioStats& stats);

    Request getVideoCategories();
    // Default arguments follow the static type at the call, so these must stay equal to those of
    // IOrvixPortal.
    Request getVideoList(const VideoMetadata& filter, int page = 0, int bulkSize = DEFAULT_BULK_SIZE,
                         bool shuffledResults = true) override;
    Request addVideoMetadata(const VideoMetadata& metadata);
    Request uploadVideoBinary(double videoId, const Bytes& content);
    Request downloadVideoBinary(double videoId);
    Request addVideoStats(const VideoStats& stats);

    Request addUpdateInstallation(const std::string& email, const std::string& langCode,
                                  const std::string& countryCode);
    Request addPlayer(const Player& player);
    Request updatePlayer(const Player& player);
    Request deletePlayer(const Player& player);

private:
    struct Operation;

    void onDestroy() override;

    // Defined in the .cpp file, which is enough because its callers are there too.
    template <class ResponseType>
    Request loadRequest(Operation operation);
    void onComplete(OrvixPortalLoader* loader, std::string_view words, std::shared_ptr<const Response> response);
    void onFailure(OrvixPortalLoader* loader, const HttpFailure& failure);
    // Shared by completion, failure and abort().
    void closeRequest(OrvixPortalLoader* loader);

    // This and the device id start empty, and are sent even then, because loadRequest() adds them
    // with always().
    std::string _appKey;
    std::string _deviceId;
    // Holds the requests that have neither ended nor been aborted. An entry is removed before its
    // event is raised.
    std::map<Ref<OrvixPortalLoader>, Ref<HttpTransfer>> _requestsInFlight;
};

} // namespace lunko::portal
