/*
 * A select menu that steers the child to the watch button. Entering it makes that button blink,
 * disables the record button and plays a narration asking for the press. The view holds everything
 * that differs from the ordinary menu; the controller only hands its arguments to the base.
 */
#pragma once

#include "library/modules/createmode/selectmenu/CreateSelectMenuViewController.h"

namespace lunko {

class ICreateSelectWatchTutorialView : public virtual ICreateSelectMenuView {};

class CreateSelectWatchTutorialView final : public CreateSelectMenuView, public ICreateSelectWatchTutorialView {
public:
    using CreateSelectMenuView::CreateSelectMenuView;

private:
    void enterSelectMenu() override
    {
        // The base's entry runs first, and the tutorial's changes to the two buttons go on top of
        // it.
        CreateSelectMenuView::enterSelectMenu();
        watchButton().blink();
        recordButton().disable();
        narrationsSoundPlayer().playSound(assets().getPressWatchButtonSound());
    }

    void onWatchButtonUp() override
    {
        // Silences the prompt before the base acts on the press, so that it does not talk on into
        // what follows.
        narrationsSoundPlayer().stop();
        CreateSelectMenuView::onWatchButtonUp();
    }
};

/// The select menu, asking for its watch button.
class ICreateSelectWatchTutorialController : public virtual ICreateSelectMenuViewController {};

class CreateSelectWatchTutorialController final : public CreateSelectMenuViewController,
                                                  public ICreateSelectWatchTutorialController {
public:
    CreateSelectWatchTutorialController(const Ref<ICreateSelectWatchTutorialView>& view,
                                        const Ref<ISoundMixer>& soundMixer, Ref<IAnalyticsService> analyticsService)
        : CreateSelectMenuViewController(view, soundMixer, std::move(analyticsService))
    {}
};

} // namespace lunko
