#pragma once

#include "library/modules/assets/AssetsBase.h"
#include "library/settingsandservices/localization/Languages.h"

namespace lunko {

/// All of it ships with the application, since nothing has been downloaded yet.
class IDownloadModeAssets : public virtual IAssets {
public:
    virtual std::string getDownloadText() const = 0;
    virtual std::string getCheckInternetConnectionText() const = 0;
    virtual std::string getRetryText() const = 0;
    /// The next item label at each call. Once they have run out, the last one again.
    virtual std::string getDownloadingItemText() = 0;
    virtual Ref<Sound> circleSound() = 0;
    virtual Ref<Sound> finishPictureSound() = 0;
    /// The current language is written right to left, and so the screen's progress runs that way.
    virtual bool isRightToLeft() const = 0;
};

class DownloadModeAssets final : public AssetsBase, public IDownloadModeAssets {
public:
    DownloadModeAssets(Ref<IToyManager> toyManager, Ref<ILanguages> languages,
                       Ref<ILocalizationService> localizationService);

    std::string getDownloadText() const override { return text("115_download"); }
    std::string getCheckInternetConnectionText() const override { return text("122_checkinternet"); }
    std::string getRetryText() const override { return text("123_retry"); }
    std::string getDownloadingItemText() override;
    Ref<Sound> circleSound() override { return getSound("download/circle"); }
    Ref<Sound> finishPictureSound() override { return getSound("download/finish_picture"); }
    bool isRightToLeft() const override { return _languages->currentLanguageIsRightToLeft(); }

private:
    static constexpr int FIRST_ITEM_LABEL = 150;
    static constexpr int LAST_ITEM_LABEL = 169;

    std::string text(std::string_view key) const;

    Ref<ILanguages> _languages;
    int _nextItemLabel = FIRST_ITEM_LABEL;
};

} // namespace lunko
