/*
 * Shows an armature whose bones carry a title, a body text, a sum and an answer field, and lets
 * the user pass once the sum is right. The texts and the input are made in the constructor and
 * live as long as the view; build() hangs them on a freshly loaded armature and unload() takes
 * them off again. The buttons and the enter sequence belong to one showing. Both ways out go
 * through leave(), which plays the exit, unloads and then reports.
 */
#include "library/modules/createmode/facebook/parentalgate/ParentalGateView.h"

#include "library/modules/assets/DestroyableResources.h"
#include "library/util/Text.h"
#include "runtime/Runtime.h"
#include "runtime/core/Random.h"

namespace lunko {
namespace {

constexpr const char* TITLE_BONE = "text_field1";
constexpr const char* BODY_BONE = "text_field2";
constexpr const char* SUM_BONE = "equation";
constexpr const char* ANSWER_BONE = "result";

// Two characters are enough for the answers of drawQuestion(), which have at most two digits and
// no minus sign. The pivot is the middle of the square, so the bone holds the field by its centre.
Ref<TextInput> makeAnswerInput()
{
    constexpr double SIDE = 100;
    const auto input = make<TextInput>(
        SIDE, SIDE, TextFormat{.size = 60, .color = LocalizedTextField::COLOR_WHITE, .align = TextAlign::Center});
    input->setPrompt("Type", {.size = 40, .color = LocalizedTextField::COLOR_GRAY, .align = TextAlign::Center});
    input->setMaxChars(2);
    input->setPivot({SIDE / 2, SIDE / 2});
    return input;
}

} // namespace

ParentalGateView::ParentalGateView(const Ref<IParentalGateAssets>& assets,
                                   const Ref<LocalizedTextFieldFactory>& textFieldFactory)
    : OnDemandView(assets, "parental_control"), _assets(assets),
      _title(makeLabel(textFieldFactory->create({.width = 580, .height = 170, .fontSize = 50}))),
      _body(makeLabel(textFieldFactory->create({.width = 400, .height = 170, .fontSize = 20}))),
      _sum(makeLabel(make<LocalizedTextField>(false, TextFieldStyle{.width = 300, .height = 100, .fontSize = 60}))),
      _answerInput(addResourceToDestroy(makeAnswerInput()))
{
    // The first question is drawn here because build() does not draw one.
    drawQuestion();
}

// The container and the field are both registered for destruction with the view, not with a single
// showing, so they can be hung on the next armature.
ParentalGateView::Label ParentalGateView::makeLabel(Ref<LocalizedTextField> field)
{
    const Ref<Sprite> container = addResourceToDestroy(make<DestroyableSprite>());
    field->addUI(*container);
    return {container, addResourceToDestroy(std::move(field))};
}

void ParentalGateView::Label::setCenteredText(const std::optional<std::string>& text) const
{
    field->setText(text);
    // Has to follow setText(), since the bounds depend on the text.
    container->setPivot(field->display()->bounds().center());
}

void ParentalGateView::build()
{
    _title.setCenteredText(_assets->getParentalGateTitleText());
    _body.setCenteredText(_assets->getParentalGateText());
    armature()->bone(TITLE_BONE)->setDisplay(_title.container);
    armature()->bone(BODY_BONE)->setDisplay(_body.container);
    armature()->bone(SUM_BONE)->setDisplay(_sum.container);
    armature()->bone(ANSWER_BONE)->setDisplay(_answerInput);

    _finishButton = buildButton("finish_bt", {.blink = LOCK_ANIMATION});
    _finishButton->buttonUpEvent().set({this, &ParentalGateView::onFinishButtonUp});
    buildButton("bar")->buttonUpEvent().set({this, [this] { leave(_closeButtonEvent); }});

    addChild(armature()->display());
    // Made anew for each showing, because it is bound to the armature that was just loaded.
    _enterSequence =
        addTemporaryResource(make<AnimationSequenceController>(armature(), AnimationSequence{"enter", "idle"}));
    _enterSequence->playAnimationSequence();
}

void ParentalGateView::unload()
{
    // The armature would take them with it.
    if (armature())
        for (const char* bone : {TITLE_BONE, BODY_BONE, SUM_BONE, ANSWER_BONE})
            armature()->bone(bone)->setDisplay(nullptr);
    _enterSequence.reset();
    _finishButton.reset();
    OnDemandView::unload();
}

// If below(5) yields 0 to 4, a is 5 to 9 while b and c are 1 to 5. The answer then runs from 5+1-5
// = 1 to 9+5-1 = 13, so it is never negative. For example 7, 4 and 2 show 7+4-2 and expect 9.
void ParentalGateView::drawQuestion()
{
    Random& random = runtime().random();
    const int a = 5 + random.below(5);
    const int b = 1 + random.below(5);
    const int c = 1 + random.below(5);
    _sum.field->setText(substitute("{0}+{1}-{2}", a, b, c));
    _expectedAnswer = a + b - c;
}

void ParentalGateView::onFinishButtonUp()
{
    // The comparison is between texts, not numbers: for an expected 7, typing 07 counts as wrong.
    if (_answerInput->text() == toText(_expectedAnswer)) {
        // Touch goes off for the length of the exit animation, so a second press cannot answer the
        // new question drawn below.
        armature()->display()->setTouchable(false);
        leave(_passedEvent);
    } else {
        _finishButton->blink();
    }
    _answerInput->setText({});
    drawQuestion();
}

void ParentalGateView::leave(SingleEvent<>& report)
{
    // Stops the enter sequence first, so it cannot go on to idle over the exit.
    _enterSequence->stop();
    armature()->play(EXIT_ANIMATION, {this, [this, &report] {
                                          // Unloads before it reports, so a handler finds the gate
                                          // already gone. The captured reference stays valid
                                          // because callers pass an event that is a member of this
                                          // view.
                                          unload();
                                          report.invoke();
                                      }});
}

} // namespace lunko
