/*
 * Plays a figure's one try, from standing on the board to its jump or flight. prepareToJump()
 * moves it to the stretched height, jump() sends it up, and fly() replaces that movement with one
 * across the sky. A jump or flight that reaches its goal ends in miss(). An object that stops the
 * figure plays one of the hit animations instead, and carries on in its callback. The hit and
 * flying flags are never set back.
 */
#include "edition/gamesmode/clouds/gameobjects/Figure.h"

#include "edition/gamesmode/clouds/gameobjects/Springboard.h"

namespace lunko::clouds {

namespace {

constexpr double LOCATION_ON_BOARD_Y = 946;
constexpr int JUMP_NUMBER_OF_FRAMES = 11;
constexpr Seconds FLYING_ANIMATION_DURATION = 0.8;
constexpr double FLY_ANIMATION_DESTINATION_X_COORDINATE = 2000;
constexpr double FLY_LEFT_DESTINATION_X_COORDINATE = 48;

constexpr char ANIMATION_ON_BOARD[] = "place_ on_ board";
constexpr char ANIMATION_ANTICIPATION[] = "anticipation_for_jump";
constexpr char ANIMATION_JUMP[] = "jump";
constexpr char ANIMATION_FLY_RIGHT[] = "side_fly_right";
constexpr char ANIMATION_FLY_LEFT[] = "side_fly_left";
constexpr char ANIMATION_WRONG_CHARACTER[] = "wrong_character";
constexpr char ANIMATION_HIT_BIRD[] = "hitting_bird";
constexpr char ANIMATION_HIT_ELECTROCUTE[] = "electrocute";
constexpr char ANIMATION_HIT_CRYING_CLOUD[] = "hitting_by_crying_cloud";
constexpr char ANIMATION_HIT_BREAKING_CLOUD[] = "hitting_breacking_cloud";

} // namespace

Figure::Figure(std::string figureName, std::string locationName, const Ref<ICloudsAssets>& assets, double locationX,
               Ref<ISoundPlayer> soundPlayer, Ref<ISoundPlayer> narrationSoundPlayer)
    : CloudsGameObject(assets, figureName, std::move(soundPlayer), {locationX, LOCATION_ON_BOARD_Y}),
      _name(std::move(figureName)), _locationAlias(std::move(locationName)), _assets(assets),
      _narrationSoundPlayer(std::move(narrationSoundPlayer))
{
    AnimationController& animations = animationCtrlr();
    // The sounds are looked up by _name, as figureName was moved away in the initialiser list.
    animations.setSoundForAnimation(assets->getOnBoardSound(_name), ANIMATION_ON_BOARD);
    animations.setSoundForAnimation(assets->getAnticipationSound(_name), ANIMATION_ANTICIPATION);
    animations.setSoundForAnimation(assets->getJumpSound(_name), ANIMATION_JUMP);
    animations.setSoundForAnimation(assets->getFlySound(_name), ANIMATION_FLY_RIGHT);
    animations.setSoundForAnimation(assets->getFlySound(_name), ANIMATION_FLY_LEFT);
    animations.setSoundForAnimation(assets->getWrongCharacterSound(_name), ANIMATION_WRONG_CHARACTER);
    animations.setSoundForAnimation(assets->getHitBirdSound(_name), ANIMATION_HIT_BIRD);
    animations.setSoundForAnimation(assets->getHitElectrocuteSound(_name), ANIMATION_HIT_ELECTROCUTE);
    _narrationSoundPlayer->stop();
}

void Figure::prepareToJump()
{
    animationCtrlr().play(ANIMATION_ON_BOARD);
    // The move lasts for the springboard's stretch frames. Its end, not the end of the on-board
    // animation, starts the waiting loop.
    moveTo({.y = Springboard::LOCATION_STRETCHED_Y},
           getAnimationDuration(Springboard::ANIMATION_STRETCH_NUMBER_OF_FRAMES),
           {this, [this] { animationCtrlr().playInLoop(ANIMATION_ANTICIPATION); }});
}

void Figure::incorrectCloud()
{
    // The spoken hint waits for the animation to end, so that it does not talk over the sound set
    // for it.
    animationCtrlr().play(
        ANIMATION_WRONG_CHARACTER,
        {this, [this] { _narrationSoundPlayer->playSound(_assets->getWrongToolForFigureSound(_name)); }});
}

void Figure::playNarrationPlaceFigInCorrectLocation()
{
    _narrationSoundPlayer->playSound(_assets->getIncorrectLocationLetsTryAgain());
}

void Figure::jump()
{
    animationCtrlr().play(ANIMATION_JUMP);
    // The goal lies above y = 0 by the figure's own height, and 11 frames at 24 a second make the
    // jump last about 0.46 s.
    moveTo({.y = -armatureClip()->height()}, getAnimationDuration(JUMP_NUMBER_OF_FRAMES), {this, &Figure::miss});
}

void Figure::fly(Direction direction, int targetY)
{
    const bool isLeft = direction == DIRECTION_LEFT;
    // From here on BlowingCloud::letsPass() is true for this figure, so the wind cannot take it
    // again on its way.
    _isFlying = true;
    animationCtrlr().play(isLeft ? ANIMATION_FLY_LEFT : ANIMATION_FLY_RIGHT);
    // The time is fixed, so the speed depends on the way to go: from x = 600 it is 552 to the left
    // and 1400 to the right, both in 0.8 s.
    moveTo({.x = isLeft ? FLY_LEFT_DESTINATION_X_COORDINATE : FLY_ANIMATION_DESTINATION_X_COORDINATE, .y = targetY},
           FLYING_ANIMATION_DURATION, {this, &Figure::miss});
}

// The hit animations leave markHit() to the caller; Bird and BreakingCloud call it first.
void Figure::playBirdHitAnimation(Handler<> callback)
{
    animationCtrlr().play(ANIMATION_HIT_BIRD, std::move(callback));
}

void Figure::playElectrocuteAnimation(Handler<> callback)
{
    animationCtrlr().play(ANIMATION_HIT_ELECTROCUTE, std::move(callback));
}

void Figure::playCryingAnimation(Handler<> callback)
{
    animationCtrlr().play(ANIMATION_HIT_CRYING_CLOUD, std::move(callback));
}

void Figure::playBreakingAnimation(Handler<> callback)
{
    animationCtrlr().play(ANIMATION_HIT_BREAKING_CLOUD, std::move(callback));
}

} // namespace lunko::clouds
