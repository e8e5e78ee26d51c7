#include "library/modules/consumerprofilemode/ConsumerProfileView.h"

#include "library/dependencies/armatures/DragonLabel.h"
#include "library/dependencies/armatures/SimpleArmature.h"
#include "library/settingsandservices/SystemConfig.h"
#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/System.h"

namespace lunko {
namespace {

using Text = std::optional<std::string>;

constexpr const char* PARENT_NAME_FIELD = "parent_name_field "; // The blank is part of the name.
constexpr const char* EMAIL_PATTERN = R"(^[\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z]$)";
constexpr int EARLIEST_BIRTH_YEAR = 1900;
constexpr double LINK_ARROW_GAP = 18; ///< From the middle of a link's arrow to the bone of its text.

TextFieldStyle styleOf(int width, int height, int fontSize, TextAlign alignment,
                       Color color = LocalizedTextField::COLOR_BLUE)
{
    return {width, height, fontSize, color, alignment, "Arial", /*centerPivot=*/false};
}

int currentYear()
{
    const std::time_t now = runtime().system().calendarTime();
    std::tm date{};
    localtime_r(&now, &date);
    return date.tm_year + 1900;
}

void openWebPage(const char* path)
{
    runtime().system().openInBrowser(runtime().device().deployment.webSiteUrl + path);
}

} // namespace

struct ConsumerProfileView::InputRow {
    const char* key;
    const char* field;
    const char* asWideAs;
    const char* redLine;
    const char* warningHolder;
    Text prompt;
    Validation validation;
};

ConsumerProfileView::ConsumerProfileView(Ref<IConsumerProfileAssets> assets,
                                         Ref<LocalizedTextFieldFactory> textFieldFactory,
                                         Ref<ISkipDragonButton> skipButton)
    : _assets(addResourceToDestroy(std::move(assets))), _textFieldFactory(std::move(textFieldFactory)),
      _skipButton(addResourceToDestroy(std::move(skipButton)))
{}

void ConsumerProfileView::loadAssets()
{
    _assets->assetsReadyEvent().set({this, &ConsumerProfileView::onAssetsReady});
    _assets->beginLoad();
}

void ConsumerProfileView::onAssetsReady()
{
    _page = addResourceToDestroy(_assets->getPooledArmature("consumer_page"));
    _notice = addResourceToDestroy(_assets->getPooledArmature("notification_massage"));
    _board = addResourceToDestroy(make<SimpleArmature>(_page->child("consumer_board")));
    _viewReadyEvent.invoke();
}

void ConsumerProfileView::showConsumerProfile(const std::optional<ConsumerProfileData>& profile)
{
    addChild(_page->display());
    _page->play("idle");
    _board->play("idle");

    createButtons();
    selectGender(GENDER_MALE);
    createLabels();
    createInputs();
    if (profile && !profile->childFirstName.empty())
        prefill(*profile);
    offerSkipButton();
}

void ConsumerProfileView::createButtons()
{
    const auto button = [this](const Ref<IArmature>& armature, const char* boneName) {
        return addResourceToDestroy(DragonButtonFactory::createButtonWithBone(armature, boneName));
    };
    _confirmButton = button(_board, "accept_bt");
    _confirmButton->buttonUpEvent().set({this, &ConsumerProfileView::onConfirm});
    button(_board, "boy")->buttonDownEvent().set({this, [this] { selectGender(GENDER_MALE); }});
    button(_board, "girl")->buttonDownEvent().set({this, [this] { selectGender(GENDER_FEMALE); }});
    button(_board, "checkbox")->buttonUpEvent().set({this, [this] { setOptIn(!_isOptedIn); }});
    button(_notice, "x_button")->buttonUpEvent().set({this, &ConsumerProfileView::closeNotice});
}

void ConsumerProfileView::createLabels()
{
    using enum TextAlign;
    const auto label = [this](const Ref<IArmature>& armature, const char* boneName, const Text& text,
                              const TextFieldStyle& style) {
        return addResourceToDestroy(make<DragonLabel>(armature, boneName, *_textFieldFactory, text, style));
    };
    const auto link = [&](const std::string& boneName, const Text& text, const char* path) {
        const Ref<LocalizedTextField> caption =
            label(_board, boneName.c_str(), text, styleOf(300, 100, 25, Center))->textField();
        caption->touchEvent().set({this, [path] { openWebPage(path); }});
        if (caption->isRightToLeft()) {
            // The arrow comes first in the reading direction: as far to the right of the text as it would be to
            // its left, pointing to the left.
            const Rect shown = caption->display()->bounds();
            const Ref<Bone> arrow = _board->bone(boneName + "_arrow");
            arrow->setPosition(shown.x + shown.right() + 2 * LINK_ARROW_GAP, 0);
            arrow->setScale(-1, 1);
        }
    };

    label(_board, "title", _assets->getTitleText(), styleOf(750, 100, 65, Center));
    label(_board, "undertitle_text", _assets->getUnderTitleText(), styleOf(1000, 300, 30, Left));
    label(_board, "checkbox_description_txt", _assets->getCheckboxDescriptionText(),
          styleOf(750, 100, 22, Left, LocalizedTextField::COLOR_GRAY));
    label(_board, "checkbox_txt", _assets->getCheckboxText(), styleOf(800, 100, 22, Left));
    label(_board, "gender_txt", _assets->getGenderText(), styleOf(300, 80, 25, Center));

    const TextFieldStyle caption = styleOf(300, 100, 25, Left);
    label(_board, "email_txt", _assets->getEmailText(), caption);
    label(_board, "parent_name_txt", _assets->getParentNameText(), caption);
    label(_board, "child_first_name_txt", _assets->getFirstNameText(), caption);
    label(_board, "child_date_of_birth_txt", _assets->getDateOfBirthText(), caption);

    link("privacy_policy_link", _assets->getPrivacyPolicyText(), "/privacypolicy.html");
    link("terms_and_condition_link", _assets->getTermsAndConditionsText(), "/termsofuse.html");

    constexpr Color NOTICE_COLOR = LocalizedTextField::COLOR_DARK_GRAYISH_RED;
    label(_notice, "description_text", _assets->getInternetConnectionProblemContentText(),
          styleOf(750, 200, 28, Center, NOTICE_COLOR));
    label(_notice, "internet_connection_problem_txt", _assets->getInternetConnectionProblemText(),
          styleOf(500, 200, 42, Center, NOTICE_COLOR));
}

void ConsumerProfileView::createInputs()
{
    const TextFieldStyle red = styleOf(300, 100, 18, TextAlign::Left, LocalizedTextField::COLOR_RED);
    const Text type = _assets->getPromptType();
    const Text badDate = _assets->getDateOfBirthWarningText();
    const Validation::Pattern email{.expression = EMAIL_PATTERN, .ignoresCase = true};

    // clang-format off
    const InputRow rows[] = {
        {INPUT_PARENT_NAME, PARENT_NAME_FIELD, PARENT_NAME_FIELD, "red_line_parent_name", "red_line_parent_name",
         type, {_assets->getParentNameWarningText(), red, 15}},
        {INPUT_EMAIL, "email_field", PARENT_NAME_FIELD, "red_line_email_field", "red_line_email_field",
         type, {_assets->getEmailWarningText(), red, 30, {}, email}},
        {INPUT_FIRST_NAME, "child_first_name_field", PARENT_NAME_FIELD, "red_line_child_first_name",
         "red_line_child_first_name", type, {_assets->getFirstNameWarningText(), red, 15}},
        {INPUT_YEAR, "year_field", "year_field", "red_line_year", "red_line_month",
         _assets->getYearPrompt(), {badDate, red, 4, "0-9"}},
        {INPUT_MONTH, "month_field", "month_field", "red_line_month", "red_line_month",
         _assets->getMonthPrompt(), {badDate, red, 2, "0-9"}},
    };
    // clang-format on
    for (const InputRow& row : rows)
        createInput(row);
    _inputs.at(INPUT_YEAR)->setMaxAndMinConditions(currentYear(), EARLIEST_BIRTH_YEAR);
    _inputs.at(INPUT_MONTH)->setMaxAndMinConditions(12, 0);

    // The year shares the month's warning, which must therefore not vanish with the month's red line.
    _dateOfBirthWarning = _board->child("red_line_month")->bone("warning_message")->display();
    _board->bone("date_of_birth_warning")->setDisplay(_dateOfBirthWarning);
}

void ConsumerProfileView::createInput(const InputRow& row)
{
    const int width = static_cast<int>(_board->child(row.asWideAs)->width());
    const TextInputStyle style{.width = width, .height = 60, .fontName = "Arial", .fontSize = 24};
    const auto input = addResourceToDestroy(make<DragonValidatingTextInput>(_board, row.field, style, row.prompt));
    input->initValidationWithDisplayBoneAndValidatingBoneDifferent(*_textFieldFactory, _board, row.warningHolder,
                                                                   row.redLine, row.validation);
    _inputs[row.key] = input;
}

void ConsumerProfileView::prefill(const ConsumerProfileData& profile)
{
    _inputs.at(INPUT_FIRST_NAME)->setText(profile.childFirstName);
    _inputs.at(INPUT_EMAIL)->setText(profile.email);
    _inputs.at(INPUT_YEAR)->setText(profile.birthYear);
    _inputs.at(INPUT_MONTH)->setText(profile.birthMonth);
    _inputs.at(INPUT_PARENT_NAME)->setText(profile.parentName);
    setOptIn(profile.agreeWithPromotions == "true");
    selectGender(profile.gender == GENDER_FEMALE ? GENDER_FEMALE : GENDER_MALE);
}

void ConsumerProfileView::offerSkipButton()
{
    if (runtime().device().manufacturer.find("iOS") == std::string::npos && !SystemConfig::isTargetDebug())
        return;
    addChild(_skipButton->display());
    _skipButton->enterButton();
}

void ConsumerProfileView::selectGender(std::string_view gender)
{
    _gender = gender;
    _board->child("boy")->play(gender == GENDER_MALE ? "idle" : "disable");
    _board->child("girl")->play(gender == GENDER_FEMALE ? "idle" : "disable");
}

void ConsumerProfileView::setOptIn(bool isOptedIn)
{
    _isOptedIn = isOptedIn;
    _board->child("checkbox")->play(isOptedIn ? "idle" : "unchecked");
}

bool ConsumerProfileView::validateInputs()
{
    bool areAllValid = true;
    for (const auto& [key, input] : _inputs)
        areAllValid &= input->validate();
    _dateOfBirthWarning->setVisible(!_inputs.at(INPUT_YEAR)->isValidated() || !_inputs.at(INPUT_MONTH)->isValidated());
    return areAllValid;
}

void ConsumerProfileView::onConfirm()
{
    if (!validateInputs())
        return;
    _confirmButton->buttonUpEvent().remove();
    _confirmClickedEvent.invoke({.childFirstName = _inputs.at(INPUT_FIRST_NAME)->text(),
                                 .birthMonth = _inputs.at(INPUT_MONTH)->text(),
                                 .birthYear = _inputs.at(INPUT_YEAR)->text(),
                                 .parentName = _inputs.at(INPUT_PARENT_NAME)->text(),
                                 .email = _inputs.at(INPUT_EMAIL)->text(),
                                 .gender = _gender,
                                 .agreeWithPromotions = toText(_isOptedIn)});
}

void ConsumerProfileView::showNotificationMessage()
{
    addChild(_notice->display());
    _notice->play("idle");
}

void ConsumerProfileView::closeNotice()
{
    removeChild(_notice->display());
    _notice->stop();
    _connectionErrorEvent.invoke();
}

} // namespace lunko
