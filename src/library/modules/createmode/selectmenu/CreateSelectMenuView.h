/*
 * Declares the select menu and the base view that shows it. `setSoundManager` has to come before
 * `showSelectMenu`, because the build checks for a player; then come `viewReadyEvent` and, after a
 * choice and the exit, one of the two button events. What is built for one showing is released
 * when the menu leaves, while the assets object and the sound players stay.
 */
#pragma once

#include "library/BoardSet.h"
#include "library/animations/AnimationSequenceController.h"
#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/armatures/PooledArmature.h"
#include "library/dependencies/views/View.h"
#include "library/media/SoundManager.h"
#include "library/modules/createmode/selectmenu/ICreateSelectMenuAssets.h"

namespace lunko {

class ICreateSelectMenuView : public virtual IView {
public:
    /// Builds the menu anew; `viewReadyEvent` follows, and then it comes in.
    virtual void showSelectMenu() = 0;
    virtual void setSoundManager(ISoundManager& soundManager) = 0;

    /// Each comes once the menu has left.
    virtual SingleEvent<>& watchButtonUpEvent() = 0;
    virtual SingleEvent<>& recordButtonUpEvent() = 0;
    virtual SingleEvent<>& viewReadyEvent() = 0;
};

/// A record button, a watch button, and one of the figures popping out.
class CreateSelectMenuView : public View, public virtual ICreateSelectMenuView {
public:
    CreateSelectMenuView(Ref<IBoardSet> boardSet, Ref<ICreateSelectMenuAssets> assets);

    void showSelectMenu() override { _assets->loadAssetsSubset(); }
    void setSoundManager(ISoundManager& soundManager) override;
    SingleEvent<>& watchButtonUpEvent() override { return _watchButtonUpEvent; }
    SingleEvent<>& recordButtonUpEvent() override { return _recordButtonUpEvent; }
    SingleEvent<>& viewReadyEvent() override { return _viewReadyEvent; }

protected:
    // Called at the end of each build. An override that leaves out the base's part gets no enter
    // sequence, and keeps every figure's bone.
    virtual void enterSelectMenu();
    // An override must call this in the end, as the exit itself is private and nothing else sends
    // the event.
    virtual void onRecordButtonUp() { exitSelectMenu(_recordButtonUpEvent); }
    virtual void onWatchButtonUp() { exitSelectMenu(_watchButtonUpEvent); }

    // The buttons exist only once the menu has been built.
    DragonButton& recordButton() const { return *_recordButton; }
    DragonButton& watchButton() const { return *_watchButton; }
    // Kept for subclasses; nothing in the base plays on it.
    ISoundPlayer& narrationsSoundPlayer() const { return *_narrationsSoundPlayer; }
    ICreateSelectMenuAssets& assets() const { return *_assets; }

    void onDestroy() override;

private:
    void build();
    Ref<DragonButton> buildButton(const std::string& name, Handler<std::optional<int>> onUp);
    void popOneFigure();
    void exitSelectMenu(SingleEvent<>& choice);
    void unload();

    Ref<ICreateSelectMenuAssets> _assets;
    Ref<IBoardSet> _boardSet;
    Ref<ISoundPlayer> _effectsSoundPlayer;
    Ref<ISoundPlayer> _narrationsSoundPlayer;
    DestroyableList _temporaryAssetsDestroyableList;
    Ref<PooledArmature> _selectMenuArmature;
    Ref<AnimationSequenceController> _selectMenuAnimCtrl;
    Ref<DragonButton> _recordButton;
    Ref<DragonButton> _watchButton;
    // Starts at -1 so that the first step gives 0; it carries on from one showing to the next.
    int _figureAliasIndex = -1;
    SingleEvent<> _watchButtonUpEvent;
    SingleEvent<> _recordButtonUpEvent;
    SingleEvent<> _viewReadyEvent;
};

} // namespace lunko
