#pragma once

#include "library/modules/assets/EmbeddedTextAssets.h"

namespace lunko {

class IConsumerProfileAssets : public virtual IAssets {
public:
    using Text = std::optional<std::string>;

    virtual Text getUnderTitleText() const = 0;
    virtual Text getCheckboxDescriptionText() const = 0;
    virtual Text getCheckboxText() const = 0;
    virtual Text getEmailText() const = 0;
    virtual Text getDateOfBirthText() const = 0;
    virtual Text getParentNameText() const = 0;
    virtual Text getFirstNameText() const = 0;
    virtual Text getGenderText() const = 0;
    virtual Text getTitleText() const = 0;
    virtual Text getInternetConnectionProblemText() const = 0;
    virtual Text getInternetConnectionProblemContentText() const = 0;
    virtual Text getPromptType() const = 0;
    virtual Text getYearPrompt() const = 0;
    virtual Text getMonthPrompt() const = 0;
    virtual Text getEmailWarningText() const = 0;
    virtual Text getFirstNameWarningText() const = 0;
    virtual Text getParentNameWarningText() const = 0;
    virtual Text getDateOfBirthWarningText() const = 0;
    virtual Text getPrivacyPolicyText() const = 0;
    virtual Text getTermsAndConditionsText() const = 0;
};

class ConsumerProfileAssets final : public EmbeddedTextAssets, public IConsumerProfileAssets {
public:
    static constexpr const char* UNDER_TITLE = "132_consumerintro";
    static constexpr const char* CHECKBOX_DESCRIPTION = "133_consumercheckboxdescription";
    static constexpr const char* CHECKBOX_TEXT = "134_consumercheckboxtext";
    static constexpr const char* EMAIL = "137_email";
    static constexpr const char* DATE_OF_BIRTH = "136_dateofbirth";
    static constexpr const char* PARENT_NAME = "138_parentname";
    static constexpr const char* FIRST_NAME = "135_firstname";
    static constexpr const char* GENDER = "139_gender";
    static constexpr const char* TITLE = "140_title";
    static constexpr const char* CONNECTION_PROBLEM = "149_internetconnectionproblem";
    static constexpr const char* CONNECTION_PROBLEM_CONTENT = "141_internetconnectionproblemcontent";
    static constexpr const char* PROMPT_TYPE = "142_promttype";
    static constexpr const char* PROMPT_YEAR = "143_promtyear";
    static constexpr const char* PROMPT_MONTH = "144_promtmonth";
    static constexpr const char* WARNING_EMAIL = "145_warningemail";
    static constexpr const char* WARNING_FIRST_NAME = "147_warningfirstname";
    static constexpr const char* WARNING_PARENT_NAME = "146_warningparentname";
    static constexpr const char* WARNING_BIRTH = "148_warningdateofbirth";
    static constexpr const char* PRIVACY_POLICY = "127_termsandcondpolicy";
    static constexpr const char* TERMS_AND_CONDITIONS = "126_termsandconditions";

    ConsumerProfileAssets(Ref<IToyManager> toyManager, Ref<ILanguages> languages,
                          Ref<ILocalizationService> localizationService)
        : EmbeddedTextAssets(std::move(toyManager), std::move(languages), std::move(localizationService),
                             "consumerprofile/ConsumerScreen")
    {}

    Text getUnderTitleText() const override { return embeddedText(UNDER_TITLE); }
    Text getCheckboxDescriptionText() const override { return embeddedText(CHECKBOX_DESCRIPTION); }
    Text getCheckboxText() const override { return embeddedText(CHECKBOX_TEXT); }
    Text getEmailText() const override { return embeddedText(EMAIL); }
    Text getDateOfBirthText() const override { return embeddedText(DATE_OF_BIRTH); }
    Text getParentNameText() const override { return embeddedText(PARENT_NAME); }
    Text getFirstNameText() const override { return embeddedText(FIRST_NAME); }
    Text getGenderText() const override { return embeddedText(GENDER); }
    Text getTitleText() const override { return embeddedText(TITLE); }
    Text getInternetConnectionProblemText() const override { return embeddedText(CONNECTION_PROBLEM); }
    Text getInternetConnectionProblemContentText() const override { return embeddedText(CONNECTION_PROBLEM_CONTENT); }
    Text getPromptType() const override { return embeddedText(PROMPT_TYPE); }
    Text getYearPrompt() const override { return embeddedText(PROMPT_YEAR); }
    Text getMonthPrompt() const override { return embeddedText(PROMPT_MONTH); }
    Text getEmailWarningText() const override { return embeddedText(WARNING_EMAIL); }
    Text getFirstNameWarningText() const override { return embeddedText(WARNING_FIRST_NAME); }
    Text getParentNameWarningText() const override { return embeddedText(WARNING_PARENT_NAME); }
    Text getDateOfBirthWarningText() const override { return embeddedText(WARNING_BIRTH); }
    Text getPrivacyPolicyText() const override { return embeddedText(PRIVACY_POLICY); }
    Text getTermsAndConditionsText() const override { return embeddedText(TERMS_AND_CONDITIONS); }
};

} // namespace lunko
