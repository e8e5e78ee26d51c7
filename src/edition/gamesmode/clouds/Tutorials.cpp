/*
 * Drives the first level's guide through two demonstrations, in step with the child's moves.
 * playTutorialEnter() brings the guide in and shows the placing. Once the fireman is on a
 * springboard, the guide comes in again and shows the lifting, and his jump sends it away. Other
 * figures change nothing.
 */
#include "edition/gamesmode/clouds/Tutorials.h"

#include "edition/LunkoTownBoardSet.h"

namespace lunko::clouds {

namespace {

constexpr char ANIMATION_PLACE_FIREMAN[] = "place_fireman";
constexpr char ANIMATION_REMOVE_FIREMAN[] = "remove_fireman";

} // namespace

FirstLevelTutorial::FirstLevelTutorial(ICloudsAssets& assets, Ref<ISoundPlayer> tutorialSoundPlayer)
    : _armature(assets.getPooledArmature("tutorial")),
      _guide(make<AnimationController>(_armature, std::move(tutorialSoundPlayer)))
{
    _armature->play("zero");
    _guide->setSoundForAnimation(assets.getTutorialPlaceFiremanSound(), ANIMATION_PLACE_FIREMAN);
    _guide->setSoundForAnimation(assets.getTutorialLiftHimUpSound(), ANIMATION_REMOVE_FIREMAN);
}

void FirstLevelTutorial::playTutorialEnter()
{
    enterAndShow(ANIMATION_PLACE_FIREMAN);
}

void FirstLevelTutorial::placeFigureOnSpringBoard(const Figure& figure)
{
    if (figure.name() == LunkoTownBoardSet::FIREMAN)
        _guide->play("fireman_placed", {this, [this] { enterAndShow(ANIMATION_REMOVE_FIREMAN); }});
}

void FirstLevelTutorial::figureJumped(const Figure& figure)
{
    if (figure.name() == LunkoTownBoardSet::FIREMAN)
        removeGuide();
}

void FirstLevelTutorial::enterAndShow(const char* demonstration)
{
    // The pointer is kept until the entrance has finished, so pass a string that lives on, as the
    // constants above do.
    _guide->play("enter", {this, [this, demonstration] { _guide->play(demonstration); }});
}

void FirstLevelTutorial::removeGuide()
{
    _tutorialUIWasRemoved = true;
    _guide->play("fireman_removed");
}

void FirstLevelTutorial::onDestroy()
{
    _guide->stop();
    // The flag tells whether the jump has already sent the guide away.
    if (!_tutorialUIWasRemoved)
        removeGuide();
}

} // namespace lunko::clouds
