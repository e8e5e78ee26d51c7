/*
 * Supplies the share screen with its sounds and texts. The view asks for them by purpose through
 * the interface, and the class below turns each request into a sound path or a localization key
 * for its `OnDemandAssets` base. The view reads the sounds while it builds a showing, after the
 * assets are ready, and most of the texts later, as the screen moves from the caption to the
 * upload.
 */
#pragma once

#include "library/modules/assets/OnDemandAssets.h"
#include "library/settingsandservices/localization/LanguagesDirectories.h"

namespace lunko {

class IFacebookShareAssets : public virtual IOnDemandAssets {
public:
    using Text = std::optional<std::string>;

    virtual Ref<Sound> getEnterSound() = 0;
    virtual Ref<Sound> getExitSound() = 0;
    virtual Ref<Sound> getPostEnterSound() = 0;
    virtual Ref<Sound> getPostExitSound() = 0;
    virtual Ref<Sound> getUploadingVideoEnterSound() = 0;
    virtual Ref<Sound> getUploadingVideoExitSound() = 0;
    // Goes with an animation that the view plays in a loop for as long as the upload lasts.
    virtual Ref<Sound> getUploadingVideoIdleSound() = 0;

    // The heading, tied to the animation that brings in the caption box.
    virtual Text getPublishVideoText() const = 0;
    // Also the link to the terms: the view opens the page when this text is touched.
    virtual Text getTermsOfUseText() const = 0;
    // The prompt of the caption input. It is not part of the caption, which stays empty until the
    // user types.
    virtual Text getCheckVideoText() const = 0;
    virtual Text getUploadingText() const = 0;
    virtual Text getUploadSuccessText() const = 0;
    // This text and the two after it are shown together as one label, a line each. The view puts
    // an empty line where one of them has no value.
    virtual Text getConnectionFailedText() const = 0;
    virtual Text getRetryText() const = 0;
    virtual Text getSkipText() const = 0;
};

// The implementation for this screen. It holds no state of its own and passes each request on to
// the base class.
class FacebookShareAssets final : public OnDemandAssets, public IFacebookShareAssets {
public:
    // These keys have to match the entries of the localization data letter for letter, the number
    // in front included.
    static constexpr const char* LOCALIZATION_KEY_PUBLISH_VIDEO = "110_publishVideo";
    static constexpr const char* LOCALIZATION_KEY_TERMS_OF_USE = "111_termsOfUse";
    static constexpr const char* LOCALIZATION_KEY_CHECK_VIDEO = "112_checkOutVideo";
    static constexpr const char* LOCALIZATION_KEY_UPLOADING = "113_uploading";
    static constexpr const char* LOCALIZATION_KEY_UPLOAD_SUCCESS = "114_uploadSuccess";
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_FAILED = "122_connectionFailed";
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_RETRY = "123_retryButton";
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_SKIP = "124_skipButton";

    // `directories` is only read for the relative path during construction and is not kept here,
    // unlike the arguments that are moved into the base.
    FacebookShareAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                        Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
        : OnDemandAssets(std::move(toyManager), directories->facebookRelativePath(), std::move(files),
                         "sharing/FacebookShare", std::move(localizationService))
    {}

    // The paths are given without a file extension or a language.
    Ref<Sound> getEnterSound() override { return getSound("sharing/enter"); }
    Ref<Sound> getExitSound() override { return getSound("sharing/exit"); }
    Ref<Sound> getPostEnterSound() override { return getSound("sharing/post_enter"); }
    Ref<Sound> getPostExitSound() override { return getSound("sharing/post_exit"); }
    Ref<Sound> getUploadingVideoEnterSound() override { return getSound("sharing/uploading_enter"); }
    Ref<Sound> getUploadingVideoExitSound() override { return getSound("sharing/uploading_exit"); }
    Ref<Sound> getUploadingVideoIdleSound() override { return getSound("sharing/uploading_idle"); }

    // The result is optional, so a caller that needs a plain string has to choose a fallback.
    Text getPublishVideoText() const override { return getLocalizedText(LOCALIZATION_KEY_PUBLISH_VIDEO); }
    Text getTermsOfUseText() const override { return getLocalizedText(LOCALIZATION_KEY_TERMS_OF_USE); }
    Text getCheckVideoText() const override { return getLocalizedText(LOCALIZATION_KEY_CHECK_VIDEO); }
    Text getUploadingText() const override { return getLocalizedText(LOCALIZATION_KEY_UPLOADING); }
    Text getUploadSuccessText() const override { return getLocalizedText(LOCALIZATION_KEY_UPLOAD_SUCCESS); }
    Text getConnectionFailedText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_FAILED); }
    Text getRetryText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_RETRY); }
    Text getSkipText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_SKIP); }
};

} // namespace lunko
