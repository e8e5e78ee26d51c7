#pragma once

#include "library/BoardSet.h"

namespace lunko {

/// Who the application says it is to the web API.
class IOrvixPortalSettings : public virtual Object {
public:
    virtual std::string deviceId() const = 0;
    virtual int playerAge() const = 0;
    virtual std::string playerLanguageCode() const = 0;
    virtual int playerGender() const = 0;
    virtual std::string appKey() const = 0;
};

/// The same on every device and in every language.
class OrvixPortalSettings final : public IOrvixPortalSettings {
public:
    explicit OrvixPortalSettings(Ref<IBoardSet> boardSet) : _boardSet(std::move(boardSet)) {}

    std::string deviceId() const override { return "9375"; }
    int playerAge() const override { return 4; }
    std::string playerLanguageCode() const override { return "en"; }
    int playerGender() const override { return 2; }
    std::string appKey() const override { return _boardSet->lunkoSetName(); }

private:
    Ref<IBoardSet> _boardSet;
};

} // namespace lunko
