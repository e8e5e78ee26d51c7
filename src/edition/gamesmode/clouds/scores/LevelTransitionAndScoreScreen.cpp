/*
 * Plays the screens between levels from one fixed list of animations. Each of the three shows, for
 * a new level, a score and the end of the game, switches entries on or off, sets which bones are
 * visible and then starts `playFrom`. That method runs through the enabled entries by callback and
 * invokes the show's own event after the last one. Flags and visible bones stay as the previous
 * show left them, so every show has to set what it depends on.
 */
#include "edition/gamesmode/clouds/scores/LevelTransitionAndScoreScreen.h"

#include "edition/gamesmode/clouds/scores/ScoreConstants.h"
#include "library/dependencies/layout/ReadingOrder.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Text.h"

#include <algorithm>

namespace lunko::clouds {

namespace {

using Names = ScoreConstants;

// The same names serve as bones here and as entries of the play list.
constexpr std::initializer_list<const char*> STAR_BONES{Names::ANIMATION_STAR1, Names::ANIMATION_CLOUDCOVER_STAR1,
                                                        Names::ANIMATION_STAR2, Names::ANIMATION_CLOUDCOVER_STAR2,
                                                        Names::ANIMATION_STAR3, Names::ANIMATION_CLOUDCOVER_STAR3};
constexpr std::initializer_list<const char*> DIGIT_BONES{Names::ANIMATION_LEVELS_DIGIT, Names::ANIMATION_LEVELS_DIGITS};
constexpr const char* PRIZES_BONE = "prizes"; ///< The row of stars with their clouds.

} // namespace

LevelTransitionAndScoreScreen::LevelTransitionAndScoreScreen(ICloudsAssets& assets, const IBoardSet& boardSet,
                                                             ISoundManager& soundManager)
    : _armature(addResourceToDestroy(assets.getPooledArmature(Names::ARMATURE_NAME))),
      _poppingFigures(boardSet.figuresAliases())
{
    const auto entry = [&](const char* name, Ref<Sound> sound) {
        return make<ScoreAnimation>(name, _armature, std::move(sound), soundManager.newSoundPlayer());
    };
    // The order here is the order of playing. An entry that ends a show has to stand behind the
    // others of that show.
    _playList = {
        entry(Names::ANIMATION_ENTER, assets.getEnterSound()),
        entry(Names::ANIMATION_STAR1, assets.getStar1Sound()),
        entry(Names::ANIMATION_STAR2, assets.getStar2Sound()),
        entry(Names::ANIMATION_STAR3, assets.getStar3Sound()),
        entry(Names::ANIMATION_FIGUREPOPPING, assets.getFigurePoppingSound()),
        entry(Names::ANIMATION_ALLOUT, assets.getAllOutSound()),
        make<LevelSpecificScoreAnimation>(Names::ANIMATION_LEVEL_TEMPLATE, _armature, assets.getLevelSound(),
                                          soundManager.newSoundPlayer()),
        entry(Names::ANIMATION_COMING_SOON, assets.getComingSoonSound()),
        entry(Names::ANIMATION_EXIT, assets.getExitSound()),
    };
    runInReadingDirection(*_armature->bone(PRIZES_BONE), assets.isRightToLeft());
    addChild(_armature->display());
}

void LevelTransitionAndScoreScreen::levelAnimationPlay(int levelNumber)
{
    _levelNumber = levelNumber;
    // Tells the entries the number before any of them plays, as the level's own animation depends
    // on it.
    for (const Ref<IScoreAnimation>& entry : _playList)
        entry->update(levelNumber);
    enableAll();
    setBonesVisible(DIGIT_BONES, true);
    setBonesVisible(STAR_BONES, false);
    // The entrance is played before the first level alone. Level 1 gives entrance, level, exit;
    // level 4 gives level, exit.
    if (levelNumber != 1)
        disable(Names::ANIMATION_ENTER);
    for (const char* name : {Names::ANIMATION_FIGUREPOPPING, Names::ANIMATION_ALLOUT, Names::ANIMATION_COMING_SOON,
                             Names::ANIMATION_STAR1, Names::ANIMATION_STAR2, Names::ANIMATION_STAR3})
        disable(name);
    playFrom(0, Names::ANIMATION_EXIT, _levelAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::scoreAnimationPlay()
{
    // Shows all the stars first, since the other shows hide them and the steps below do nothing
    // but take away.
    setBonesVisible(STAR_BONES, true);
    enableAll();
    showNextPoppingFigure();
    // The three checks add up: 0 tries leave three stars, 1 to 5 two, 6 to 10 one, and 11 or more
    // none. With 7 tries the first two checks hold, and star 1 remains. The bones are hidden along
    // with the entry, so that a lost star is neither played nor seen.
    if (_numberOfTries > 0) {
        setBonesVisible({Names::ANIMATION_STAR3, Names::ANIMATION_CLOUDCOVER_STAR3}, false);
        disable(Names::ANIMATION_STAR3);
    }
    if (_numberOfTries > 5) {
        setBonesVisible({Names::ANIMATION_STAR2, Names::ANIMATION_CLOUDCOVER_STAR2}, false);
        disable(Names::ANIMATION_STAR2);
    }
    if (_numberOfTries > 10) {
        setBonesVisible({Names::ANIMATION_STAR1, Names::ANIMATION_CLOUDCOVER_STAR1}, false);
        disable(Names::ANIMATION_STAR1);
    }
    setBonesVisible(DIGIT_BONES, false);
    disableType(Names::SCOREANIMATION_TYPE_LEVEL);
    disable(Names::ANIMATION_COMING_SOON);
    disable(Names::ANIMATION_EXIT);
    // Plays the entrance, the stars that are left, the figure and then the ending. The exit is
    // kept for the next show.
    playFrom(0, Names::ANIMATION_ALLOUT, _scoreAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::endGameAnimationPlay()
{
    enableAll();
    setBonesVisible(DIGIT_BONES, true);
    disableType(Names::SCOREANIMATION_TYPE_LEVEL);
    setBonesVisible(STAR_BONES, false);
    for (const char* name : {Names::ANIMATION_FIGUREPOPPING, Names::ANIMATION_ENTER, Names::ANIMATION_ALLOUT,
                             Names::ANIMATION_STAR1, Names::ANIMATION_STAR2, Names::ANIMATION_STAR3})
        disable(name);
    // What is left enabled is the coming-soon entry, followed by the exit.
    playFrom(0, Names::ANIMATION_EXIT, _endGameAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::playFrom(std::size_t index, const char* lastEntryName, SingleEvent<>& completeEvent)
{
    // Disabled entries are passed over without being played.
    while (index < _playList.size() && !_playList[index]->enabled())
        ++index;
    // Reaching the end invokes no event, so the entry named as last must be enabled and must not
    // lie before the start.
    if (index == _playList.size())
        return;
    const Ref<IScoreAnimation>& entry = _playList[index];
    // The index is copied for the later call, while the event is kept by reference; it is a member
    // of this screen. After the named entry the chain stops, even if enabled entries follow it.
    entry->play({this, [this, index, lastEntryName, &completeEvent] {
                     if (_playList[index]->name() == lastEntryName)
                         completeEvent.invoke();
                     else
                         playFrom(index + 1, lastEntryName, completeEvent);
                 }});
}

void LevelTransitionAndScoreScreen::enableAll()
{
    for (const Ref<IScoreAnimation>& entry : _playList)
        entry->setEnabled(true);
}

void LevelTransitionAndScoreScreen::disable(std::string_view name)
{
    const auto found = std::ranges::find(_playList, name, &IScoreAnimation::name);
    // A name that is not in the list is ignored.
    if (found != _playList.end())
        (*found)->setEnabled(false);
}

void LevelTransitionAndScoreScreen::disableType(std::string_view type)
{
    // Goes through the whole list, so it catches several entries of one type, where `disable`
    // stops at the first match.
    for (const Ref<IScoreAnimation>& entry : _playList) {
        if (entry->type() == type)
            entry->setEnabled(false);
    }
}

void LevelTransitionAndScoreScreen::setBonesVisible(std::initializer_list<const char*> bones, bool isVisible)
{
    for (const char* bone : bones)
        _armature->bone(bone)->setVisible(isVisible);
}

void LevelTransitionAndScoreScreen::showNextPoppingFigure()
{
    const std::size_t turn = _figuresPopped++ % _poppingFigures.size();
    // Each round gets a new order, the first one included. With four figures, calls 1, 5 and 9
    // shuffle, and within a round no figure comes twice.
    if (turn == 0)
        _poppingFigures = ArrayShuffler::shuffleVectorOfStrings(_poppingFigures);
    // Sets every figure's bone and not just the chosen one, or the figure of the last turn would
    // still be visible.
    for (const std::string& figure : _poppingFigures)
        _armature->bone(substitute(Names::ANIMATION_FIGUREPOPPING_BONE_TEMPLATE, figure))
            ->setVisible(figure == _poppingFigures[turn]);
}

} // namespace lunko::clouds
