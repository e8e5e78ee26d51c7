/*
 * Joins one armature animation and one sound into an entry that plays both at once and reports its
 * end through the armature's handler. The type given at construction marks the entry as general or
 * as a level title. A level title has an empty name until update() fills it from its template, so
 * update() has to come before play().
 */
#include "edition/gamesmode/clouds/scores/ScoreAnimation.h"

#include "edition/gamesmode/clouds/scores/ScoreConstants.h"
#include "library/util/Text.h"

namespace lunko::clouds {

ScoreAnimation::ScoreAnimation(std::string animationName, Ref<PooledArmature> armature, Ref<Sound> sound,
                               Ref<ISoundPlayer> soundPlayer)
    : ScoreAnimation(std::move(animationName), ScoreConstants::SCOREANIMATION_TYPE_GENERAL, std::move(armature),
                     std::move(sound), std::move(soundPlayer))
{}

ScoreAnimation::ScoreAnimation(std::string animationName, std::string type, Ref<PooledArmature> armature,
                               Ref<Sound> sound, Ref<ISoundPlayer> soundPlayer)
    : _name(std::move(animationName)), _type(std::move(type)), _armature(std::move(armature)), _sound(std::move(sound)),
      _soundPlayer(std::move(soundPlayer))
{}

void ScoreAnimation::play(Handler<> onComplete)
{
    // The handler goes to the armature alone, so the length of the sound has no say in when the
    // entry counts as complete.
    _armature->play(_name, std::move(onComplete));
    _soundPlayer->playSound(_sound);
}

LevelSpecificScoreAnimation::LevelSpecificScoreAnimation(std::string nameTemplate, Ref<PooledArmature> armature,
                                                         Ref<Sound> sound, Ref<ISoundPlayer> soundPlayer)
    : ScoreAnimation({}, ScoreConstants::SCOREANIMATION_TYPE_LEVEL, std::move(armature), std::move(sound),
                     std::move(soundPlayer)),
      _nameTemplate(std::move(nameTemplate))
{}

void LevelSpecificScoreAnimation::update(int levelNumber)
{
    // Built from the kept template each time, so a later level replaces the earlier number: with
    // "level{0}", 3 gives "level3" and then 4 gives "level4".
    _name = substitute(_nameTemplate, levelNumber);
}

} // namespace lunko::clouds
