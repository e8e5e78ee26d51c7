#pragma once

#include "library/animations/AnimationSequenceController.h"
#include "library/modules/createmode/facebook/OnDemandView.h"
#include "library/modules/createmode/facebook/parentalgate/ParentalGateAssets.h"
#include "library/settingsandservices/localization/LocalizedTextFieldFactory.h"
#include "runtime/text/TextInput.h"

namespace lunko {

/// Asks a small sum. Either event comes once the gate has left the screen.
class IParentalGateView : public virtual IView {
public:
    virtual SingleEvent<>& parentalGatePassedEvent() = 0;
    virtual SingleEvent<>& parentalGateCloseButtonEvent() = 0;
    virtual void showParentalGate() = 0;
};

/// The question and what has been typed outlast a showing: only an answer, right or wrong, brings new ones.
class ParentalGateView final : public OnDemandView, public IParentalGateView {
public:
    static constexpr const char* LOCK_ANIMATION = "lock";
    static constexpr const char* EXIT_ANIMATION = "exit";

    ParentalGateView(const Ref<IParentalGateAssets>& assets, const Ref<LocalizedTextFieldFactory>& textFieldFactory);

    SingleEvent<>& parentalGatePassedEvent() override { return _passedEvent; }
    SingleEvent<>& parentalGateCloseButtonEvent() override { return _closeButtonEvent; }
    void showParentalGate() override { load(); }

private:
    /// A text in a container of its own, for a bone to show.
    struct Label {
        Ref<Sprite> container;
        Ref<LocalizedTextField> field;

        void setCenteredText(const std::optional<std::string>& text) const;
    };

    Label makeLabel(Ref<LocalizedTextField> field);
    void build() override;
    void unload() override;
    void drawQuestion();
    void onFinishButtonUp();
    void leave(SingleEvent<>& report);

    Ref<IParentalGateAssets> _assets;
    Label _title;
    Label _body;
    Label _sum;
    Ref<TextInput> _answerInput;
    int _expectedAnswer = 0;
    Ref<AnimationSequenceController> _enterSequence;
    Ref<DragonButton> _finishButton;
    SingleEvent<> _passedEvent;
    SingleEvent<> _closeButtonEvent;
};

} // namespace lunko
