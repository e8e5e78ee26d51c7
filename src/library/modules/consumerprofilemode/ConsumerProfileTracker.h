#pragma once

#include "library/BoardSet.h"
#include "library/events/SingleEvent.h"
#include "library/settingsandservices/Settings.h"
#include "runtime/net/Http.h"

namespace lunko {

/// Keeps the parent's profile on the device, and posts it to the mailing list.
class IConsumerProfileTracker : public virtual Object {
public:
    virtual void saveProfileDataLocally(const ConsumerProfileData& profile) = 0;
    virtual std::optional<ConsumerProfileData> localProfileData() const = 0;
    /// After a full post, the settings already say that the profile has passed.
    virtual SingleEvent<>& remoteSaveRequestSucceededEvent() = 0;
    /// No connection, an error status or a silent server. Nothing has been changed.
    virtual SingleEvent<>& remoteSaveRequestFailedEvent() = 0;
    /// Posts the stored profile, or only its address with the stored board; throws when that is missing. The post runs
    /// to its end even when nobody holds the tracker any more. One at a time.
    virtual void saveProfileDataRemotely(bool isBoardOnly = false) = 0;
};

class ConsumerProfileTracker final : public IConsumerProfileTracker {
public:
    ConsumerProfileTracker(Ref<ISettings> settings, Ref<IBoardSet> boardSet)
        : _settings(std::move(settings)), _boardSet(std::move(boardSet))
    {}

    void saveProfileDataLocally(const ConsumerProfileData& profile) override { _settings->setConsumerProfile(profile); }
    std::optional<ConsumerProfileData> localProfileData() const override { return _settings->consumerProfile(); }
    SingleEvent<>& remoteSaveRequestSucceededEvent() override { return _succeededEvent; }
    SingleEvent<>& remoteSaveRequestFailedEvent() override { return _failedEvent; }
    void saveProfileDataRemotely(bool isBoardOnly) override;

private:
    Fields boardFields() const;
    Fields profileFields(const ConsumerProfileData& profile) const;
    void onPostComplete();
    void onPostFailed(const HttpFailure& failure);

    Ref<ISettings> _settings;
    Ref<IBoardSet> _boardSet;
    bool _isBoardOnly = false;
    SingleEvent<> _succeededEvent;
    SingleEvent<> _failedEvent;
};

} // namespace lunko
