#include "edition/gamesmode/clouds/scores/LevelTransitionAndScoreScreen.h"

#include "edition/gamesmode/clouds/scores/ScoreConstants.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Text.h"

namespace lunko::clouds {

namespace {

std::size_t starsFor(int tries)
{
    if (tries == 0)
        return 3;
    if (tries <= 5)
        return 2;
    return tries <= 10 ? 1 : 0;
}

} // namespace

LevelTransitionAndScoreScreen::LevelTransitionAndScoreScreen(ICloudsAssets& assets, const IBoardSet& boardSet,
                                                             ISoundManager& soundManager)
    : _armature(addResourceToDestroy(assets.getPooledArmature(ScoreConstants::ARMATURE_NAME))),
      _poppingFigures(boardSet.figuresAliases())
{
    const auto entry = [&](const char* name, Ref<Sound> sound) {
        return ScoreAnimation{name, std::move(sound), soundManager.newSoundPlayer()};
    };
    _enter = entry(ScoreConstants::ANIMATION_ENTER, assets.getEnterSound());
    for (const Ref<Sound>& sound : {assets.getStar1Sound(), assets.getStar2Sound(), assets.getStar3Sound()})
        _stars.push_back(entry(ScoreConstants::ANIMATION_STARS[_stars.size()], sound));
    _figurePopping = entry(ScoreConstants::ANIMATION_FIGUREPOPPING, assets.getFigurePoppingSound());
    _allOut = entry(ScoreConstants::ANIMATION_ALLOUT, assets.getAllOutSound());
    _level = entry(ScoreConstants::ANIMATION_LEVEL_TEMPLATE, assets.getLevelSound());
    _comingSoon = entry(ScoreConstants::ANIMATION_COMING_SOON, assets.getComingSoonSound());
    _exit = entry(ScoreConstants::ANIMATION_EXIT, assets.getExitSound());
    addChild(_armature->display());
}

void LevelTransitionAndScoreScreen::levelAnimationPlay(int levelNumber)
{
    showBones(0, true);
    _level.name = substitute(ScoreConstants::ANIMATION_LEVEL_TEMPLATE, levelNumber);
    _playList = {_level, _exit};
    if (levelNumber == 1)
        _playList.push_front(_enter);
    playNextThen(_levelAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::scoreAnimationPlay()
{
    const std::size_t stars = starsFor(_numberOfTries);
    showBones(stars, false);
    showNextPoppingFigure();
    _playList = {_enter};
    for (std::size_t star = 0; star < stars; ++star)
        _playList.push_back(_stars[star]);
    _playList.insert(_playList.end(), {_figurePopping, _allOut});
    playNextThen(_scoreAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::endGameAnimationPlay()
{
    showBones(0, true);
    _playList = {_comingSoon, _exit};
    playNextThen(_endGameAnimationCompleteEvent);
}

void LevelTransitionAndScoreScreen::playNextThen(SingleEvent<>& completeEvent)
{
    if (_playList.empty()) {
        completeEvent.invoke();
        return;
    }
    const ScoreAnimation& next = _playList.front();
    _armature->play(next.name, {this, [this, &completeEvent] { playNextThen(completeEvent); }});
    next.soundPlayer->playSound(next.sound);
    _playList.pop_front();
}

void LevelTransitionAndScoreScreen::showBones(std::size_t stars, bool hasDigits)
{
    for (std::size_t star = 0; star < _stars.size(); ++star) {
        _armature->bone(ScoreConstants::ANIMATION_STARS[star])->setVisible(star < stars);
        _armature->bone(ScoreConstants::ANIMATION_CLOUDCOVER_STARS[star])->setVisible(star < stars);
    }
    _armature->bone(ScoreConstants::ANIMATION_LEVELS_DIGIT)->setVisible(hasDigits);
    _armature->bone(ScoreConstants::ANIMATION_LEVELS_DIGITS)->setVisible(hasDigits);
}

void LevelTransitionAndScoreScreen::showNextPoppingFigure()
{
    const std::size_t turn = _figuresPopped++ % _poppingFigures.size();
    if (turn == 0)
        _poppingFigures = ArrayShuffler::shuffleVectorOfStrings(_poppingFigures);
    for (const std::string& figure : _poppingFigures)
        _armature->bone(substitute(ScoreConstants::ANIMATION_FIGUREPOPPING_BONE_TEMPLATE, figure))
            ->setVisible(figure == _poppingFigures[turn]);
}

} // namespace lunko::clouds
