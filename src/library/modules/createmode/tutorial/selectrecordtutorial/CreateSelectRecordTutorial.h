/*
 * A select menu that steers the child to the record button. Entering it makes that button blink,
 * disables the watch button and plays a narration asking for the press. The view holds everything
 * that differs from the ordinary menu; the controller only hands its arguments to the base.
 */
#pragma once

#include "library/modules/createmode/selectmenu/CreateSelectMenuViewController.h"

namespace lunko {

class ICreateSelectRecordTutorialView : public virtual ICreateSelectMenuView {};

class CreateSelectRecordTutorialView final : public CreateSelectMenuView, public ICreateSelectRecordTutorialView {
public:
    using CreateSelectMenuView::CreateSelectMenuView;

private:
    void enterSelectMenu() override
    {
        // The base's entry runs first, and the tutorial's changes to the two buttons go on top of
        // it.
        CreateSelectMenuView::enterSelectMenu();
        recordButton().blink();
        watchButton().disable();
        narrationsSoundPlayer().playSound(assets().getPressRecordButtonSound());
    }

    void onRecordButtonUp() override
    {
        // Silences the prompt before the base acts on the press, so that it does not talk on into
        // what follows.
        narrationsSoundPlayer().stop();
        CreateSelectMenuView::onRecordButtonUp();
    }
};

/// The select menu, asking for its record button.
class ICreateSelectRecordTutorialController : public virtual ICreateSelectMenuViewController {};

class CreateSelectRecordTutorialController final : public CreateSelectMenuViewController,
                                                   public ICreateSelectRecordTutorialController {
public:
    CreateSelectRecordTutorialController(const Ref<ICreateSelectRecordTutorialView>& view,
                                         const Ref<ISoundMixer>& soundMixer, Ref<IAnalyticsService> analyticsService)
        : CreateSelectMenuViewController(view, soundMixer, std::move(analyticsService))
    {}
};

} // namespace lunko
