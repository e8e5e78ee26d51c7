#pragma once

#include "portal/Responses.h"
#include "runtime/core/Object.h"
#include "runtime/core/Signal.h"

namespace lunko::portal {

/// The outcome of a request.
struct OrvixPortalLoaderEvent {
    static constexpr std::string_view SUCCEEDED = "SUCCEEDED";
    static constexpr std::string_view FAILED = "FAILED";
    static constexpr std::string_view SECURITY_ERROR = "SECURITY_ERROR";
    static constexpr std::string_view IO_ERROR = "IO_ERROR";

    std::string_view type;
    /// On success, of the operation's own kind. None for the two errors.
    std::shared_ptr<const Response> response;
};

/// One request. It ends in exactly one event, or in none once it has been aborted.
class IOrvixPortalLoader : public virtual Object {
public:
    using Listener = Handler<const OrvixPortalLoaderEvent&>;

    /// The failure handler gets every event but SUCCEEDED.
    virtual void addResponseListener(Listener onSuccess, Listener onFailure) = 0;
    /// Removes both handlers of that owner.
    virtual void removeResponseListener(const Owner* owner) = 0;
    /// Does nothing to a request that has ended.
    virtual void abort() = 0;
};

class OrvixPortalLoader final : public IOrvixPortalLoader {
public:
    /// `onAbort` hands the request back to its client.
    explicit OrvixPortalLoader(Handler<OrvixPortalLoader*> onAbort) : _onAbort(std::move(onAbort)) {}

    void addResponseListener(Listener onSuccess, Listener onFailure) override;
    void removeResponseListener(const Owner* owner) override;
    void abort() override { _onAbort(this); }

    /// SUCCEEDED or FAILED, by the response's status.
    void dispatchResponseEvent(std::shared_ptr<const Response> response);
    void dispatchErrorEvent(std::string_view type) { _failed({.type = type}); }

private:
    Handler<OrvixPortalLoader*> _onAbort;
    Signal<const OrvixPortalLoaderEvent&> _succeeded;
    Signal<const OrvixPortalLoaderEvent&> _failed;
};

} // namespace lunko::portal
