/*
 * Holds the mode's screens as single instances and gives the same ones out at each request. The
 * constructor puts the controllers in a destroyable list and keeps a typed reference to each; the
 * create methods return those references, and the list ends them together. Callers therefore
 * restart a controller rather than own a fresh one.
 */
#pragma once

#include "library/modules/createmode/recordingUI/CreateRecordViewController.h"
#include "library/modules/createmode/tutorial/CreateTutorialSwitcher.h"

namespace lunko {

/// Owns the mode's five controllers, which serve for as long as the mode does.
class ICreateModeControllers : public virtual Object {
public:
    // In the class below these methods make nothing: a second call returns the object of the
    // first, with whatever state it has kept.
    virtual Ref<ICreateSelectMenuViewController> createSelectMenuViewController() = 0;
    virtual Ref<ICreateRecordViewController> createRecordViewController() = 0;
    virtual Ref<ICreateFacebookController> createFacebookController() = 0;
    virtual Ref<ICreateWatchViewController> createWatchController() = 0;
    virtual Ref<ICreateTutorialSwitcher> createTutorialSwitcher() = 0;
};

class CreateModeControllers final : public ICreateModeControllers {
public:
    CreateModeControllers(Ref<ICreateSelectMenuViewController> selectMenu, Ref<ICreateRecordViewController> record,
                          Ref<ICreateFacebookController> facebook, Ref<ICreateWatchViewController> watch,
                          Ref<ICreateTutorialSwitcher> tutorialSwitcher)
        : _selectMenu(_controllers.add(std::move(selectMenu))), _record(_controllers.add(std::move(record))),
          _facebook(_controllers.add(std::move(facebook))), _watch(_controllers.add(std::move(watch))),
          _tutorialSwitcher(_controllers.add(std::move(tutorialSwitcher)))
    {}

    Ref<ICreateSelectMenuViewController> createSelectMenuViewController() override { return _selectMenu; }
    Ref<ICreateRecordViewController> createRecordViewController() override { return _record; }
    Ref<ICreateFacebookController> createFacebookController() override { return _facebook; }
    Ref<ICreateWatchViewController> createWatchController() override { return _watch; }
    Ref<ICreateTutorialSwitcher> createTutorialSwitcher() override { return _tutorialSwitcher; }

private:
    // Runs backwards through the list, so the tutorial switcher goes first and the select menu
    // last.
    void onDestroy() override { _controllers.destroy(); }

    // Declared before the references, because members are initialised in this order and their
    // initialisers call add() on it.
    DestroyableList _controllers;
    Ref<ICreateSelectMenuViewController> _selectMenu;
    Ref<ICreateRecordViewController> _record;
    Ref<ICreateFacebookController> _facebook;
    Ref<ICreateWatchViewController> _watch;
    Ref<ICreateTutorialSwitcher> _tutorialSwitcher;
};

} // namespace lunko
