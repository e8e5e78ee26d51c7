/*
 * Keeps armature, sound and text together under one animation name. The setters fill two maps, and
 * the play methods look the name up there when they start the armature. `play` goes through `stop`
 * first, whereas `playInLoop` changes just the armature's animation and the sound.
 */
#include "library/animations/AnimationController.h"

#include "library/settingsandservices/localization/LocalizedTextField.h"
#include "library/util/Ensure.h"

namespace lunko {

AnimationController::AnimationController(Ref<IArmature> armature, Ref<ISoundPlayer> soundPlayer,
                                         Ref<LocalizedTextField> localizedTextField)
    : _armature(std::move(armature)), _soundPlayer(std::move(soundPlayer)), _textField(std::move(localizedTextField))
{
    Ensure::isNotNull(_armature);
}

void AnimationController::setSoundForAnimation(Ref<Sound> sound, const std::string& animationName)
{
    // The constructor accepts a missing sound player, so the check waits until a sound is
    // attached.
    Ensure::isNotNull(_soundPlayer, "You try to set sound for animation but the AnimationController was not "
                                    "initialized with SoundPlayer");
    _sounds[animationName] = std::move(sound);
}

void AnimationController::setTextForAnimation(const std::optional<std::string>& text, const std::string& animationName)
{
    Ensure::isNotNull(_textField, "You try to set text for animation but the AnimationController was not initialized "
                                  "with DragonTextField");
    // An absent text is stored as an empty one, which `play` shows just as it does for a name
    // without an entry.
    _texts[animationName] = text.value_or("");
}

void AnimationController::play(std::string_view animationName, Handler<> completeHandler)
{
    // Has to precede the armature's `play`, since `ArmatureWrapper` throws there while an earlier
    // complete handler is still waiting.
    stop();
    playSoundOf(animationName, 1);
    if (_textField) {
        const auto text = _texts.find(animationName);
        _textField->setText(text == _texts.end() ? "" : text->second);
    }
    _armature->play(animationName, std::move(completeHandler));
}

void AnimationController::playInLoop(std::string_view animationName)
{
    _armature->playInLoop(animationName);
    playSoundOf(animationName, ISoundPlayer::ENDLESS);
}

void AnimationController::stop()
{
    if (_soundPlayer)
        _soundPlayer->stop();
    _armature->stop();
}

void AnimationController::playSoundOf(std::string_view animationName, int loops)
{
    if (!_soundPlayer)
        return;
    // Comes before the lookup, so that the previous animation's sound ends even when the new one
    // has none.
    _soundPlayer->stop();
    if (const auto sound = _sounds.find(animationName); sound != _sounds.end() && sound->second)
        _soundPlayer->playSound(sound->second, 0, loops);
}

} // namespace lunko
