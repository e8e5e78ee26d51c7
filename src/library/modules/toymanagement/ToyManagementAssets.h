/*
 * Supplies the sounds and localised texts of the screen that waits for the board. Each getter
 * stands for one fixed asset path, file name or text key, and the lookup itself is left to the
 * base. The view asks for most of them when the assets are ready, giving the sounds to its
 * animations and the texts to its labels; the narration is asked for at each touch of the board
 * button.
 */
#pragma once

#include "library/modules/assets/NarratedAssets.h"

namespace lunko {

class IToyManagementAssets : public virtual IAssets {
public:
    using Text = std::optional<std::string>;

    virtual Ref<Sound> getClickSound() = 0;
    virtual Ref<Sound> getEnterSound() = 0;
    // The two failure sounds belong to two stages: the first goes with the animation shown after
    // 30 s without a board, the second with the one 10 s later.
    virtual Ref<Sound> getFailed1Sound() = 0;
    virtual Ref<Sound> getFailed2Sound() = 0;
    virtual Ref<Sound> getSuccessSound() = 0;
    virtual Ref<Sound> getBlueButtonNarrationSound() = 0;

    // The texts are optional, so a caller has to be ready for an empty one; the view passes it on
    // to the label as it is.
    virtual Text getClickToConnectText1() const = 0;
    virtual Text getClickToConnectText2() const = 0;
    virtual Text getWaitConnectionText() const = 0;
    virtual Text getConnectionFailedText() const = 0;
    virtual Text getConnectionSucceededText() const = 0;
    virtual Text getBoardNotIdentifiedText() const = 0;
    // The view gives these four the lower, left-aligned style of a check, and
    // getBoardNotIdentifiedText that of a headline.
    virtual Text getBoardNotIdentifiedText1() const = 0;
    virtual Text getBoardNotIdentifiedText2() const = 0;
    virtual Text getBoardNotIdentifiedText3() const = 0;
    virtual Text getBoardNotIdentifiedText4() const = 0;
};

class ToyManagementAssets final : public NarratedAssets, public IToyManagementAssets {
public:
    // The keys are passed on as written, prefix and spelling included, so a change here asks for a
    // different text entry.
    static constexpr const char* LOCALIZATION_KEY_CLICK_TO_CONNECT_1 = "H_clickBoard";
    static constexpr const char* LOCALIZATION_KEY_CLICK_TO_CONNECT_2 = "I_checkBluetooth";
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_WAIT = "118_connectionWait";
    // Success has 120 and failure 119, so the numbers do not follow the order of the lines.
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_SUCCEEDED = "120_connectionSucceded";
    static constexpr const char* LOCALIZATION_KEY_CONNECTION_FAILED = "119_connectionFailed";
    static constexpr const char* LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED = "J_notIdentified";
    static constexpr const char* LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_1 = "K_check1";
    static constexpr const char* LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_2 = "L_check2";
    static constexpr const char* LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_3 = "M_check3";
    static constexpr const char* LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_4 = "N_check4";

    // The directories are asked for one path and not kept; the localisation service is passed on,
    // since the texts are fetched through the base.
    ToyManagementAssets(Ref<IToyManager> toyManager, const Ref<ILanguagesDirectories>& directories,
                        Ref<ILocalizationService> localizationService, Ref<IDownloadedFiles> files)
        : NarratedAssets(std::move(toyManager), directories->toyConnectionRelativePath(), std::move(files),
                         {"toymanagement/ToyManagement"}, std::move(localizationService))
    {}

    Ref<Sound> getClickSound() override { return getSound("toymanagement/click"); }
    Ref<Sound> getEnterSound() override { return getSound("toymanagement/enter"); }
    Ref<Sound> getFailed1Sound() override { return getSound("toymanagement/failed1"); }
    Ref<Sound> getFailed2Sound() override { return getSound("toymanagement/failed2"); }
    Ref<Sound> getSuccessSound() override { return getSound("toymanagement/success"); }
    // Found by file name, not by an asset path like the sounds above; the view plays it on its own
    // rather than tying it to an animation.
    Ref<Sound> getBlueButtonNarrationSound() override { return getSoundFromFileName("131_button_on_your_board"); }

    Text getClickToConnectText1() const override { return getLocalizedText(LOCALIZATION_KEY_CLICK_TO_CONNECT_1); }
    Text getClickToConnectText2() const override { return getLocalizedText(LOCALIZATION_KEY_CLICK_TO_CONNECT_2); }
    Text getWaitConnectionText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_WAIT); }
    Text getConnectionFailedText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_FAILED); }
    Text getConnectionSucceededText() const override { return getLocalizedText(LOCALIZATION_KEY_CONNECTION_SUCCEEDED); }
    Text getBoardNotIdentifiedText() const override { return getLocalizedText(LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED); }
    Text getBoardNotIdentifiedText1() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_1);
    }
    Text getBoardNotIdentifiedText2() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_2);
    }
    Text getBoardNotIdentifiedText3() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_3);
    }
    Text getBoardNotIdentifiedText4() const override
    {
        return getLocalizedText(LOCALIZATION_KEY_BOARD_NOT_IDENTIFIED_4);
    }
};

} // namespace lunko
