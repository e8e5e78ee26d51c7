/*
 * Places a text input on a bone and checks what was typed against a pattern and an optional number
 * range. The constructor builds the input; one of the `initValidation` methods must follow before
 * `validate`, since it supplies the test, the warning display and the message. `validate` runs
 * both checks, remembers the result and shows or hides the warning.
 */
#include "library/dependencies/armatures/DragonValidatingTextInput.h"

#include "library/dependencies/armatures/DestroyableBone.h"
#include "library/dependencies/armatures/DragonLabel.h"
#include "library/modules/assets/DestroyableResources.h"

#include <charconv>
#include <cmath>
#include <regex>

namespace lunko {
namespace {

/// 0 for a text that is no number.
double wholeNumberOf(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    // A text of blanks alone gives `npos` here, which `min` cuts to the full length, leaving an
    // empty text. In the next line `npos + 1` wraps to 0 and keeps it empty.
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text = text.substr(0, text.find_last_not_of(BLANKS) + 1);

    double number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be consumed: "12.9" gives 12, but "12abc" gives 0. "inf" parses as a
    // number and is turned into 0 by the finite check.
    return std::from_chars(text.data(), end, number).ptr == end && std::isfinite(number) ? std::trunc(number) : 0;
}

// Without a pattern any text that is not empty passes. With one, the expression is compiled once
// and kept in the returned function; it may match anywhere in the text, so a full match needs
// anchors in the pattern.
std::function<bool(const std::string&)> testFor(const std::optional<Validation::Pattern>& pattern)
{
    if (!pattern)
        return [](const std::string& text) { return !text.empty(); };
    const auto flags = pattern->ignoresCase ? std::regex::ECMAScript | std::regex::icase : std::regex::ECMAScript;
    return [expression = std::regex(pattern->expression, flags)](const std::string& text) {
        return std::regex_search(text, expression);
    };
}

} // namespace

DragonValidatingTextInput::DragonValidatingTextInput(const Ref<IArmature>& armature,
                                                     std::string_view inputParentBoneName, const TextInputStyle& style,
                                                     const std::optional<std::string>& defaultText)
{
    TextFormat format{.font = style.fontName, .size = static_cast<double>(style.fontSize), .color = style.fontColor};
    _input = make<TextInput>(style.width, style.height, format, style.multiline);
    // The prompt shares the font and size of the typed text and differs in colour.
    format.color = LocalizedTextField::COLOR_GRAY;
    _input->setPrompt(defaultText.value_or(""), format);

    const Ref<Sprite> container = _resources.add(make<DestroyableSprite>());
    container->addChild(_input);
    const Ref<Bone> inputBone = armature->child(inputParentBoneName)->bone("text_input");
    _resources.add(make<DestroyableBone>(inputBone));
    inputBone->setDisplay(container);
}

void DragonValidatingTextInput::initValidation(const LocalizedTextFieldFactory& textFieldFactory,
                                               const Ref<IArmature>& armature,
                                               std::string_view validationDisplayBoneName, const Validation& validation)
{
    // One bone name serves both as the parent of the message bone and as the warning display.
    initValidationWithDisplayBoneAndValidatingBoneDifferent(textFieldFactory, armature, validationDisplayBoneName,
                                                            validationDisplayBoneName, validation);
}

void DragonValidatingTextInput::initValidationWithDisplayBoneAndValidatingBoneDifferent(
    const LocalizedTextFieldFactory& textFieldFactory, const Ref<IArmature>& armature,
    std::string_view validationParentBoneName, std::string_view validationDisplayBoneName, const Validation& validation)
{
    _warningDisplay =
        _resources.add(make<DestroyableBone>(armature->bone(validationDisplayBoneName)))->bone()->display();
    const Ref<Bone> messageBone = armature->child(validationParentBoneName)->bone("warning_message");
    _resources.add(
        make<DragonLabel>(messageBone, textFieldFactory, validation.warningMessageText, validation.warningStyle));
    _warningMessageBone = messageBone;
    // The warning stays hidden until a `validate` fails.
    setWarningVisible(false);

    _input->setMaxChars(validation.maxChars);
    _input->setRestrict(validation.inputRestrict);
    _passes = testFor(validation.regularExpression);
}

void DragonValidatingTextInput::setMaxAndMinConditions(int maximum, int minimum)
{
    _maximum = maximum;
    _minimum = minimum;
}

bool DragonValidatingTextInput::validate()
{
    Ensure::isNotNull(_passes);
    // The range is looked at only if the text test has passed.
    _isValidated = _passes(text()) && isInRange();
    setWarningVisible(!_isValidated);
    return _isValidated;
}

bool DragonValidatingTextInput::isInRange() const
{
    const double number = wholeNumberOf(text());
    // A maximum of 0 switches the range off, the minimum included. With 1 to 12, "12.9" is cut to
    // 12 and passes, while "abc" counts as 0 and fails.
    return _maximum == 0 || (number >= _minimum && number <= _maximum);
}

void DragonValidatingTextInput::setWarningVisible(bool isVisible)
{
    Ensure::isNotNull(_warningDisplay);
    _warningDisplay->setVisible(isVisible);
    // Two inputs may share the message bone, which then shows the text of the one that was set up last.
    if (_warningMessageBone->hasDisplay())
        _warningMessageBone->display()->setVisible(isVisible);
}

void DragonValidatingTextInput::onDestroy()
{
    // The input was never added to `_resources`, so it has to be destroyed separately.
    _input->destroy();
    _resources.destroy();
}

} // namespace lunko
