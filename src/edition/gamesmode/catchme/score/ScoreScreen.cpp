/*
 * Plays the closing of a level. After the entering animation, countNextFigure calls itself through
 * the animation's callback until the stored counts are used up, and playStars takes over. The
 * stars and the exit then run as one sequence while a timer counts the total up beside them, and
 * the complete event follows the end of that sequence. The counting loop has a sound player of its
 * own, so the star sounds on the main player can overlap it.
 */
#include "edition/gamesmode/catchme/score/ScoreScreen.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/catchme/GameState.h"
#include "edition/gamesmode/catchme/LevelFactories/LevelFactory.h"
#include "edition/gamesmode/catchme/score/ScoreScreenConstants.h"
#include "library/dependencies/layout/ReadingOrder.h"
#include "library/util/Text.h"
#include "runtime/Runtime.h"

#include <cmath>
#include <limits>

namespace lunko::catchme {

namespace {

using C = ScoreScreenConstants;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color INK = 0x3B3355;

Ref<TextField> textOf(Sprite& holder, double size, double width, double height, Color colour, Point offset)
{
    const TextFormat format{.font = "Rokkitt-Bold", .size = size, .color = colour, .align = TextAlign::Center};
    auto text = holder.addChild(make<TextField>(width, height, "0", format, TextField::VerticalAlign::Center));
    // The offset moves the centre of the text. A field of 180 by 180 lies at (-90, -90) with no
    // offset and at (-87, -87) with {3, 3}, which gives the shadow its shift.
    text->setPosition(offset.x - width / 2, offset.y - height / 2);
    return text;
}

Ref<TextField> totalOn(Bone& bone, Color colour)
{
    auto holder = make<Sprite>();
    auto text = textOf(*holder, 180, 360, 150, colour, {0, 0});
    bone.setDisplay(holder);
    return text;
}

} // namespace

ScoreScreen::ScoreScreen(ICatchMeAssets& assets, Ref<ISoundPlayer> mainPlayer, Ref<ISoundPlayer> overlappingPlayer)
    : _armature(addResourceToDestroy(assets.getPooledArmature(C::SCORE_ARMATURE_NAME))),
      _mainPlayer(std::move(mainPlayer)), _overlappingPlayer(std::move(overlappingPlayer)),
      _figureCountSound(assets.scoreFigureCountSound()), _starSound(assets.scoreStarSound()),
      _exitSound(assets.scoreExitSound()), _countingLoopSound(assets.scoreCountingLoopSound()),
      _countUp(1, Timer::ENDLESS, {this, [this] { onCountUpTick(); }})
{
    _enter = make<AnimationSequenceController>(
        _armature, AnimationSequence{C::ANIMATION_ENTER, C::SCORE_ANIMATION_SCORE_ENTER}, _mainPlayer);
    runInReadingDirection(*_armature->bone(C::SCORE_BONE_STARS), assets.isRightToLeft());
    _enter->setSoundForAnimation(assets.scoreEnterSound(), C::ANIMATION_ENTER);
    _enter->setSoundForAnimation(assets.scoreEnterScoreSound(), C::SCORE_ANIMATION_SCORE_ENTER);
    // The position is reset here, at the end of the entering animation, so the screen can be
    // played again for another level.
    _enter->animationSequenceCompleteEvent().set({this, [this] {
                                                      _nextFigure = 0;
                                                      countNextFigure();
                                                  }});

    const Ref<Armature> totals = _armature->child(C::SCORE_BONE_OVERALLSCORE_COUNT);
    _total = totalOn(*totals->bone(C::SCORE_BONE_OVERALLSCORE_COUNT), WHITE);
    _totalShadow = totalOn(*totals->bone(C::SCORE_BONE_OVERALLSCORE_SHADOW), INK);

    auto counts = make<Sprite>();
    _figureCountShadow = textOf(*counts, 200, 180, 180, INK, {3, 3});
    _figureCount = textOf(*counts, 200, 180, 180, WHITE, {0, 0});
    _armature->bone(C::SCORE_BONE_INDIVIDUALSCORE_COUNT)->setDisplay(counts);
}

int ScoreScreen::starsFor(double ratio)
{
    // The limits are tested from the highest down, so the first match wins: 4 of 5 gives 0.8 and
    // three stars, 7 of 10 gives two. An infinite ratio earns three, and a NaN fails each
    // comparison and ends at 0.
    if (ratio >= 0.8)
        return 3;
    if (ratio >= 0.5)
        return 2;
    return ratio >= 0.2 ? 1 : 0;
}

void ScoreScreen::playScoreAnimations(double score, int peekedFigures, const std::map<std::string, int>& counts)
{
    addChild(_armature->display());
    const double shown = score > 0 ? score : 0;
    // The cast cuts off any fraction of a point that is left after the multiplication.
    _totalScore = static_cast<long long>(shown * C::POINTS_PER_CATCH);
    _peeked = peekedFigures;
    // With no peeked figures, a positive score gives infinity and a score of 0 gives NaN, so
    // starsFor answers 3 and 0 without a division by zero. Otherwise a score of 6 for 10 peeks
    // gives 0.6.
    _ratio = peekedFigures > 0
                 ? shown / peekedFigures
                 : (shown > 0 ? std::numeric_limits<double>::infinity() : std::numeric_limits<double>::quiet_NaN());

    // The figures in board order, then the sick ones and the bags.
    _figureScores.clear();
    // The map is sorted by its keys, so the board order has to come from this list. Ids that the
    // list does not contain are left out, while an entry with a count of 0 is still shown.
    std::vector<std::string> order = LunkoTownBoardSet().figuresAliases();
    order.insert(order.end(), {GameState::SICK, LevelFactory::DOCTOR_BAG});
    for (const std::string& id : order) {
        if (const auto count = counts.find(id); count != counts.end())
            _figureScores.emplace_back(id, count->second);
    }

    // Clears the total that an earlier level may have left in the text.
    showTotal(0);
    _enter->playAnimationSequence();
}

void ScoreScreen::countNextFigure()
{
    // An empty list arrives here on the first call and goes straight to the stars.
    if (_nextFigure >= _figureScores.size()) {
        playStars();
        return;
    }
    // The index moves on before the animation starts, so the callback finds the next figure. The
    // references stay valid because the list is not changed within this call.
    const auto& [id, count] = _figureScores[_nextFigure++];
    _figureCount->setText(toText(count));
    _figureCountShadow->setText(toText(count));
    _mainPlayer->stop();
    _mainPlayer->playSound(_figureCountSound);
    _armature->stop();
    _armature->play(substitute(C::SCORE_ANIMATION_TEMPLATE_FIGURE, id), {this, [this] { countNextFigure(); }});
}

void ScoreScreen::playStars()
{
    _stars = starsFor(_ratio);
    _armature->bone(C::SCORE_BONE_STARS)->setVisible(_stars > 0);

    // Built anew each time, as its length depends on the stars: two stars give star 1, star 2 and
    // the exit, no stars the exit alone. The controller of an earlier level is destroyed before it
    // is replaced.
    AnimationSequence closing;
    for (int star = 1; star <= _stars; ++star)
        closing.push_back(substitute(C::SCORE_ANIMATION_STAR_TEMPLATE, star));
    closing.emplace_back(C::SCORE_ANIMATION_EXIT);
    if (_closing)
        _closing->destroy();
    _closing = make<AnimationSequenceController>(_armature, closing, _mainPlayer);
    for (int star = 1; star <= _stars; ++star)
        _closing->setSoundForAnimation(_starSound, substitute(C::SCORE_ANIMATION_STAR_TEMPLATE, star));
    _closing->setSoundForAnimation(_exitSound, C::SCORE_ANIMATION_EXIT);
    _closing->animationSequenceCompleteEvent().set({this, [this] {
                                                        removeChild(_armature->display());
                                                        _completeEvent.invoke();
                                                    }});

    // A total of 0 is already on show, and startCountUp divides by the total, so the count is
    // skipped. It starts before the sequence in order to run alongside the stars.
    if (_totalScore > 0)
        startCountUp(_stars);
    _closing->playAnimationSequence();
}

void ScoreScreen::startCountUp(int stars)
{
    // The count lasts as long as its stars. With no stars the duration is 0, and the first tick
    // shows the full total.
    _countDuration = C::OVERALL_SCORE_SINGLE_START_ANIMATION_DURATION * stars;
    _countStart = runtime().now();
    // Aims at about one point a tick. Were the duration 3000 and the total 1000, the period would
    // be 3 milliseconds; for a total of 7000, rounding up turns 0.43 into 1 instead of 0.
    const auto period =
        static_cast<Milliseconds>(std::ceil(static_cast<double>(_countDuration) / static_cast<double>(_totalScore)));
    _countUp.setDelay(period);
    _countUp.restart();
    _countingLoop = _overlappingPlayer->playSound(_countingLoopSound, 0, ISoundPlayer::ENDLESS);
}

void ScoreScreen::onCountUpTick()
{
    // The total follows the clock and not the number of ticks, so late ticks cannot stretch the
    // count. Halfway through the duration, a total of 500 shows 250.
    const Milliseconds elapsed = runtime().now() - _countStart;
    // The last tick sets the exact total, as the rounded steps need not land on it, and ends the
    // sound loop, which would otherwise go on.
    if (elapsed >= _countDuration) {
        _countUp.stop();
        _overlappingPlayer->stop();
        showTotal(_totalScore);
        return;
    }
    showTotal(static_cast<long long>(static_cast<double>(elapsed) / static_cast<double>(_countDuration) *
                                     static_cast<double>(_totalScore)));
}

void ScoreScreen::showTotal(long long total)
{
    _total->setText(toText(total));
    _totalShadow->setText(toText(total));
}

void ScoreScreen::onDestroy()
{
    _enter->destroy();
    // There is no closing sequence until playStars has run once.
    if (_closing)
        _closing->destroy();
    // The screen may be destroyed during the count, so the timer and the endless sound are both
    // stopped here.
    _countUp.stop();
    _overlappingPlayer->stop();
    View::onDestroy();
}

} // namespace lunko::catchme
