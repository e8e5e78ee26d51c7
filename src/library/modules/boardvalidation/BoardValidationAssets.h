/*
 * Gives the texts of the board validation pages by name, each getter tying one fixed key to a
 * lookup in the embedded texts. Views depend on the interface alone, which also brings the loading
 * and the armatures of `IAssets`, so one object serves both the words and the pictures.
 */
#pragma once

#include "library/modules/assets/EmbeddedTextAssets.h"

namespace lunko {

// A text is optional, so a caller has to be ready for none; `BoardInfoView` hands the optional
// straight to its fields.
class IBoardValidationAssets : public virtual IAssets {
public:
    using Text = std::optional<std::string>;

    virtual Text getMainTitleText() const = 0;
    virtual Text getMainDescription() const = 0;
    // `BoardInfoView` takes this secondary pair for its title and description, not the main one.
    virtual Text getSecondaryTitle() const = 0;
    virtual Text getSecondaryDescription() const = 0;
    // Asked for each time the notice comes in, not once at the start.
    virtual Text getNoWifiErrorText() const = 0;
    // The four mode texts label the bones of the info page's modes.
    virtual Text getGamesText() const = 0;
    virtual Text getStoriesText() const = 0;
    virtual Text getCreateText() const = 0;
    virtual Text getVideosModeText() const = 0;
};

class BoardValidationAssets final : public EmbeddedTextAssets, public IBoardValidationAssets {
public:
    // The number is part of the key and does not follow the order here: Games has 176 and Stories
    // 175. A key has to match the embedded text's exactly.
    static constexpr const char* MAIN_TITLE_TEXT_KEY = "170_boardValidationTitle_1";
    static constexpr const char* MAIN_DESCRIPTION_TEXT_KEY = "171_boardValidationDescription_1";
    static constexpr const char* SECONDARY_TITLE_TEXT_KEY = "172_boardValidationTitle_2";
    static constexpr const char* SECONDARY_DESCRIPTION_TEXT_KEY = "173_boardValidationDescription_2";
    static constexpr const char* NO_WIFI_ERROR_TEXT_KEY = "174_boardValidationNoWifiError";
    static constexpr const char* GAMES_TEXT_KEY = "176_Games";
    static constexpr const char* STORIES_TEXT_KEY = "175_Stories";
    static constexpr const char* CREATE_TEXT_KEY = "177_Create";
    static constexpr const char* VIDEOS_TEXT_KEY = "178_Videos";

    // Callers supply the services, while the name handed to the base class is fixed.
    BoardValidationAssets(Ref<IToyManager> toyManager, Ref<ILanguages> languages,
                          Ref<ILocalizationService> localizationService)
        : EmbeddedTextAssets(std::move(toyManager), std::move(languages), std::move(localizationService),
                             "boardvalidation/BoardValidation")
    {}

    // Nothing is kept in this class: each call looks its key up again.
    Text getMainTitleText() const override { return embeddedText(MAIN_TITLE_TEXT_KEY); }
    Text getMainDescription() const override { return embeddedText(MAIN_DESCRIPTION_TEXT_KEY); }
    Text getSecondaryTitle() const override { return embeddedText(SECONDARY_TITLE_TEXT_KEY); }
    Text getSecondaryDescription() const override { return embeddedText(SECONDARY_DESCRIPTION_TEXT_KEY); }
    Text getNoWifiErrorText() const override { return embeddedText(NO_WIFI_ERROR_TEXT_KEY); }
    Text getGamesText() const override { return embeddedText(GAMES_TEXT_KEY); }
    Text getStoriesText() const override { return embeddedText(STORIES_TEXT_KEY); }
    Text getCreateText() const override { return embeddedText(CREATE_TEXT_KEY); }
    Text getVideosModeText() const override { return embeddedText(VIDEOS_TEXT_KEY); }
};

} // namespace lunko
