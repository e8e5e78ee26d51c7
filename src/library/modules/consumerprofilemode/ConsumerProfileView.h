#pragma once

#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/armatures/DragonValidatingTextInput.h"
#include "library/dependencies/views/View.h"
#include "library/modules/consumerprofilemode/ConsumerProfileAssets.h"
#include "library/modules/consumerprofilemode/ConsumerProfileTracker.h"
#include "library/sharedUI/SkipDragonButton.h"

namespace lunko {

class IConsumerProfileView : public virtual IView {
public:
    virtual SingleEvent<>& viewReadyEvent() = 0;
    /// At most once, and only for a form whose inputs all pass.
    virtual SingleEvent<const ConsumerProfileData&>& confirmClickedEvent() = 0;
    /// The notice has been closed.
    virtual SingleEvent<>& connectionErrorEvent() = 0;
    /// Filled in from the profile, if there is one.
    virtual void showConsumerProfile(const std::optional<ConsumerProfileData>& profile) = 0;
    virtual void loadAssets() = 0;
    /// Says that the profile could not be sent.
    virtual void showNotificationMessage() = 0;
    virtual SingleEvent<>& skipButtonClickedEvent() = 0;
};

class ConsumerProfileView final : public View, public IConsumerProfileView {
public:
    static constexpr const char* INPUT_PARENT_NAME = "parentName";
    static constexpr const char* INPUT_EMAIL = "email";
    static constexpr const char* INPUT_FIRST_NAME = "firstName";
    static constexpr const char* INPUT_YEAR = "year";
    static constexpr const char* INPUT_MONTH = "month";
    static constexpr const char* GENDER_MALE = "Male";
    static constexpr const char* GENDER_FEMALE = "Female";

    ConsumerProfileView(Ref<IConsumerProfileAssets> assets, Ref<LocalizedTextFieldFactory> textFieldFactory,
                        Ref<ISkipDragonButton> skipButton);

    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }
    SingleEvent<const ConsumerProfileData&>& confirmClickedEvent() override { return _confirmClickedEvent; }
    SingleEvent<>& connectionErrorEvent() override { return _connectionErrorEvent; }
    void showConsumerProfile(const std::optional<ConsumerProfileData>& profile) override;
    void loadAssets() override;
    void showNotificationMessage() override;
    SingleEvent<>& skipButtonClickedEvent() override { return _skipButton->buttonUpEvent(); }

private:
    struct InputRow;

    void onAssetsReady();
    void createButtons();
    void createLabels();
    void createInputs();
    void createInput(const InputRow& row);
    void prefill(const ConsumerProfileData& profile);
    void offerSkipButton();

    void selectGender(std::string_view gender);
    void setOptIn(bool isOptedIn);
    bool validateInputs();
    void onConfirm();
    void closeNotice();

    Ref<IConsumerProfileAssets> _assets;
    Ref<LocalizedTextFieldFactory> _textFieldFactory;
    Ref<ISkipDragonButton> _skipButton;
    Ref<IArmature> _page;
    Ref<IArmature> _notice;
    Ref<IArmature> _board;
    Ref<DragonButton> _confirmButton;
    Ref<DisplayObject> _dateOfBirthWarning;
    std::map<std::string, Ref<DragonValidatingTextInput>> _inputs;
    std::string _gender;
    bool _isOptedIn = false;
    SingleEvent<> _viewReadyEvent;
    SingleEvent<const ConsumerProfileData&> _confirmClickedEvent;
    SingleEvent<> _connectionErrorEvent;
};

} // namespace lunko
