/*
 * Stages the tutorials on the view: the play methods speak a narration, and some of them also set
 * arrows at board locations with a figure's icon inside. The constructor takes the armatures from
 * the pool once and registers them in _resources, which onDestroy destroys; between those points,
 * showing and hiding only adds or removes displays. One-shot lines go through say, repeating ones
 * through keepSaying. Two events tell the caller how far things are: one follows the intro
 * narration, the other the shade's animation sequence.
 */
#include "edition/gamesmode/painterpaths/levels/Tutorial.h"

#include "edition/LunkoTownBoardSet.h"
#include "edition/gamesmode/painterpaths/BackgroundConfiguration.h"
#include "library/util/ArrayShuffler.h"
#include "library/util/Text.h"

namespace lunko::painterpaths {

namespace {

constexpr char TUTORIAL_BLACK_SHADE[] = "tut_blackshade";
constexpr char TUTORIAL_ARROW[] = "tut_arrow";
constexpr char FIGURE_BONE_TEMPLATE[] = "{0}_icon_anim";
constexpr char BONE_FIGURE[] = "figure";
constexpr char ANIMATION_PLACE[] = "place";
constexpr char ANIMATION_REMOVE[] = "remove";
constexpr Milliseconds REPEAT_DURATION = 4000;
constexpr Milliseconds ICON_DURATION = 3000;

} // namespace

Tutorial::Tutorial(Ref<IPainterPathsView> view, Ref<ISoundPlayer> soundPlayer, const IBoardSet& boardSet)
    : _view(std::move(view)), _soundPlayer(std::move(soundPlayer)), _figureAliases(boardSet.figuresAliases()),
      _iconTimer(ICON_DURATION, Timer::ENDLESS, {this, [this] { refreshFigureDisplay(); }})
{
    // Registering each armature as it is taken ties its release to _resources, so onDestroy needs
    // no list of its own.
    const auto take = [this](std::string_view name) {
        return _resources.add(_view->assets()->getPooledArmature(name));
    };
    _locationAFigureArmature = take(TUTORIAL_ARROW);
    _locationBFigureArmature = take(TUTORIAL_ARROW);
    _blackShade = take(TUTORIAL_BLACK_SHADE);
    _blackShadeSequence =
        _resources.add(make<AnimationSequenceController>(_blackShade, AnimationSequence{"enter", "idle"}));
    // One icon for each alias, named from the template: an alias "x" asks for "x_icon_anim".
    for (const std::string& alias : _figureAliases)
        _icons[alias] = take(substitute(FIGURE_BONE_TEMPLATE, alias));
}

void Tutorial::playIntroSound()
{
    say(_view->assets()->getTutorialIntroNarration(), {this, [this] { _tutorialIntroCompleteEvent.invoke(); }});
}

void Tutorial::enterBlackShade()
{
    _view->addChildToTutorialContainer(_blackShade->display());
    // "idle" is the last entry of the sequence, so it is the one that loops once "enter" has
    // played.
    _blackShadeSequence->setLastAnimationAsLoop();
    _blackShadeSequence->animationSequenceCompleteEvent().set({this, [this] { _blackShadeEnteredEvent.invoke(); }});
    _blackShadeSequence->playAnimationSequence();
}

void Tutorial::playAnimationPainterAtPark()
{
    keepSaying(_view->assets()->getPainterParkNarration());
    showIcons(LunkoTownBoardSet::PAINTER, "");
    showArrow(*_locationAFigureArmature, ANIMATION_PLACE, LunkoTownBoardSet::PARK);
}

void Tutorial::playAnimationPainterToTownsquare()
{
    // The repeating line starts from the completion of the first one, so the two are not spoken
    // over each other.
    say(_view->assets()->getGreatNarration(),
        {this, [this] { keepSaying(_view->assets()->getPainterTownNarration()); }});
    // The painter's single icon moves from arrow A to arrow B, while A plays its removal at the
    // park.
    showIcons("", LunkoTownBoardSet::PAINTER);
    showArrow(*_locationAFigureArmature, ANIMATION_REMOVE, LunkoTownBoardSet::PARK);
    showArrow(*_locationBFigureArmature, ANIMATION_PLACE, LunkoTownBoardSet::TOWNSQUARE);
}

void Tutorial::playGreatFinishNarration()
{
    say(_view->assets()->getGreatFinishNarration());
}

void Tutorial::playAnimationFigureToShopSchool()
{
    say(_view->assets()->getAnotherCharacterNarration());
    // Fills both arrows straight away; the timer alone would leave them as they were for its first
    // 3000 ms.
    refreshFigureDisplay();
    showArrow(*_locationAFigureArmature, ANIMATION_PLACE, LunkoTownBoardSet::SCHOOL);
    showArrow(*_locationBFigureArmature, ANIMATION_PLACE, LunkoTownBoardSet::SHOP);
    _iconTimer.start();
}

void Tutorial::removeAnimationFigureToShopSchool()
{
    removeAnimationA();
    removeAnimationB();
    _iconTimer.stop();
}

void Tutorial::stopNarration()
{
    destroyAndReset(_narrationSoundPlayer);
}

void Tutorial::say(Ref<Sound> narration, Handler<> onComplete)
{
    // Holds the latest one-shot line, not just the intro, so that onDestroy can stop it.
    _introSound = _soundPlayer->playSound(std::move(narration));
    _introSound->completeEvent().setOneTime(std::move(onComplete));
}

void Tutorial::keepSaying(Ref<Sound> narration)
{
    _narrationSoundPlayer = TimedSoundPlayerFactory::singleSound(_soundPlayer, std::move(narration), REPEAT_DURATION);
    _narrationSoundPlayer->start();
}

void Tutorial::showArrow(PooledArmature& arrow, std::string_view animationName, std::string_view locationAlias)
{
    arrow.play(animationName);
    // value() requires that the background knows a point for this alias.
    arrow.display()->setPosition(BackgroundConfiguration::getLocationPoint(locationAlias).value());
    _view->addChildToTutorialContainer(arrow.display());
}

void Tutorial::showIcons(const std::string& aliasA, const std::string& aliasB)
{
    // An icon exists once and can hang in one arrow at a time, so all are taken out first. This is
    // also what empties an arrow whose alias is blank.
    for (const auto& [alias, icon] : _icons)
        icon->display()->removeFromParent();
    if (!aliasA.empty())
        _locationAFigureArmature->bone(BONE_FIGURE)->setDisplay(_icons.at(aliasA)->display());
    if (!aliasB.empty())
        _locationBFigureArmature->bone(BONE_FIGURE)->setDisplay(_icons.at(aliasB)->display());
}

void Tutorial::refreshFigureDisplay()
{
    // The two ends of the shuffled list are different entries as long as there are at least two
    // aliases. A shuffle to {a, b, c, d} gives d to arrow A and a to arrow B.
    const std::vector<std::string> order = ArrayShuffler::shuffleVectorOfStrings(_figureAliases);
    showIcons(order.back(), order.front());
}

void Tutorial::onDestroy()
{
    // Null until say has run for the first time.
    if (_introSound)
        _introSound->stop();
    _resources.destroy();
    stopNarration();
}

} // namespace lunko::painterpaths
