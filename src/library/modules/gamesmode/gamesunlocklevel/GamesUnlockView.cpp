/*
 * Builds the level menu once its assets are loaded, and turns its pages. beginLoad() leads to
 * onAssetsReady(), which makes the arrows and the tabs and then raises the ready event; after
 * that, playEnterAnimation() opens page 1 with the counts from setLevelsNumber(). The tabs are
 * reused, as openPage() only gives them new numbers. A pressed tab reports its level, and the menu
 * plays its exit before that level is announced.
 */
#include "library/modules/gamesmode/gamesunlocklevel/GamesUnlockView.h"

#include "library/dependencies/armatures/DragonButton.h"
#include "library/dependencies/layout/ReadingOrder.h"
#include "library/util/Text.h"

namespace lunko {
namespace {

constexpr const char* LEFT_ARROW_NAME = "arrow1";
constexpr const char* RIGHT_ARROW_NAME = "arrow2";
constexpr const char* ANIMATION_ARROW_IN = "arrow_in";
constexpr const char* ANIMATION_ARROW_IDLE = "arrow_idle";
constexpr const char* ANIMATION_ARROW_OUT = "arrow_out";
constexpr const char* ANIMATION_MENU_IN = "menu_in";
constexpr const char* ANIMATION_MENU_IDLE = "menu_idle";
constexpr const char* ANIMATION_MENU_OUT = "menu_out";

} // namespace

void GamesUnlockView::beginLoad()
{
    _assets->assetsReadyEvent().set({this, &GamesUnlockView::onAssetsReady});
    _assets->beginLoad();
}

void GamesUnlockView::onAssetsReady()
{
    _armature = _menuParts.add(_assets->getPooledArmature("level_menu"));
    addChild(_armature->display());
    _enterAnimationSequence = _menuParts.add(
        make<AnimationSequenceController>(_armature, AnimationSequence{ANIMATION_MENU_IN, ANIMATION_MENU_IDLE}));
    _enterAnimationSequence->setLastAnimationAsLoop();

    const bool isRightToLeft = _assets->isRightToLeft();
    _previousArrow =
        buildArrow(isRightToLeft ? RIGHT_ARROW_NAME : LEFT_ARROW_NAME, {this, &GamesUnlockView::previousPage});
    _nextArrow = buildArrow(isRightToLeft ? LEFT_ARROW_NAME : RIGHT_ARROW_NAME, {this, &GamesUnlockView::nextPage});

    _levelLockClickedEvent.set({this, &GamesUnlockView::onLevelLockClickedHandler});
    std::vector<Ref<Bone>> tabs;
    for (int tab = 1; tab <= VISIBLE_LEVEL_LOCKS_COUNT; ++tab)
        tabs.push_back(_armature->bone("level_tab" + toText(tab)));
    // The order matters, since openPage() hands out rising numbers by position in _levelLock.
    for (const Ref<Bone>& tab : inReadingOrder(std::move(tabs), isRightToLeft)) {
        const auto lock = make<GamesLevelLock>(tab, _levelLockClickedEvent);
        // The first press wins: neither another tab nor an arrow can undo it.
        lock->pressedEvent().set({this, [this] { setTouchable(false); }});
        _levelLock.push_back(_menuParts.add(lock));
    }
    // Raised last, because a handler may call playEnterAnimation(), which needs the arrows, the
    // tabs and the enter sequence.
    _viewReadyEvent.invoke();
}

GamesUnlockView::Arrow GamesUnlockView::buildArrow(const char* boneName, Handler<std::optional<int>> onPressed)
{
    const auto armature = _menuParts.add(make<SimpleArmature>(_armature->child(boneName)));
    _menuParts.add(DragonButtonFactory::createButtonWithBone(_armature, boneName))
        ->buttonDownEvent()
        .set(std::move(onPressed));
    return {armature, _menuParts.add(make<AnimationSequenceController>(
                          armature, AnimationSequence{ANIMATION_ARROW_IN, ANIMATION_ARROW_IDLE}))};
}

void GamesUnlockView::Arrow::leave() const
{
    armature->stop();
    armature->play(ANIMATION_ARROW_OUT);
}

void GamesUnlockView::setLevelsNumber(int levelsUnlocked, int totalLevels)
{
    _levelsUnlocked = levelsUnlocked;
    _totalLevels = totalLevels;
    // Rounds up: 15 levels give 14 / 15 + 1 = 1 page, and 16 give 15 / 15 + 1 = 2. No levels still
    // give one page, as -1 / 15 is 0.
    _maxPages = (totalLevels - 1) / VISIBLE_LEVEL_LOCKS_COUNT + 1;
}

void GamesUnlockView::playEnterAnimation()
{
    openPage(1);
    // Nothing comes before page 1, so this arrow stays away until nextPage() brings it back.
    _previousArrow.leave();
    _enterAnimationSequence->playAnimationSequence();
}

void GamesUnlockView::nextPage()
{
    if (_page >= _maxPages)
        return;
    // The arrows are judged by the page being left, so this must come before openPage() changes
    // _page. With three pages, going from 2 to 3 sends the next arrow away, since 2 + 1 == 3.
    if (_page == 1)
        _previousArrow.enter();
    if (_page + 1 == _maxPages)
        _nextArrow.leave();
    openPage(_page + 1);
}

void GamesUnlockView::previousPage()
{
    if (_page <= 1)
        return;
    if (_page == _maxPages)
        _nextArrow.enter();
    if (_page - 1 == 1)
        _previousArrow.leave();
    openPage(_page - 1);
}

void GamesUnlockView::openPage(int page)
{
    _page = page;
    // Holds the number before the page's first level, as the loop increments it before use. Page 2
    // starts from (2 - 1) * 15 = 15, so its first tab is 16.
    int level = (page - 1) * VISIBLE_LEVEL_LOCKS_COUNT;
    for (const Ref<GamesLevelLock>& lock : _levelLock) {
        ++level;
        // With 20 levels and 17 unlocked, page 2 has 16 and 17 open, 18 to 20 locked, and the
        // other ten tabs hidden. Hidden tabs count as locked too, and so take no touch, as long as
        // no more levels are unlocked than exist.
        lock->update(level > _totalLevels ? GamesLevelLock::HIDDEN : level, level > _levelsUnlocked);
    }
}

void GamesUnlockView::onLevelLockClickedHandler(int levelNumber)
{
    for (const Ref<GamesLevelLock>& lock : _levelLock)
        lock->playExit();
    _enterAnimationSequence->stop();
    // The menu's own exit decides when the level is announced; the exits of the tabs aren't waited
    // for.
    _armature->play(ANIMATION_MENU_OUT, {this, [this, levelNumber] { _levelSelectedEvent.invoke(levelNumber); }});
}

void GamesUnlockView::disposeAssets()
{
    // This can run twice, once on request and once from onDestroy(), so each step must bear being
    // repeated.
    _menuParts.destroy();
    _levelLock.clear();
    _assets->destroy();
}

void GamesUnlockView::onDestroy()
{
    disposeAssets();
    View::onDestroy();
}

} // namespace lunko
