#pragma once

#include "library/dependencies/armatures/IArmature.h"
#include "library/media/SoundPlayer.h"

#include <map>
#include <optional>
#include <string>

namespace lunko {

class LocalizedTextField;

/// Plays an armature's animations with the sound and the text that a screen has attached to each. It owns none of what
/// it is given: destroying it only stops them. Of several controllers on one armature, the last to play takes over.
class AnimationController final : public virtual Object {
public:
    explicit AnimationController(Ref<IArmature> armature, Ref<ISoundPlayer> soundPlayer = nullptr,
                                 Ref<LocalizedTextField> localizedTextField = nullptr);

    /// Throws without a sound player.
    void setSoundForAnimation(Ref<Sound> sound, const std::string& animationName);
    /// Throws without a text field.
    void setTextForAnimation(const std::optional<std::string>& text, const std::string& animationName);

    /// First stops the sound and the armature, which drops any handler that waits on it. An animation without a text
    /// empties the text field.
    void play(std::string_view animationName, Handler<> completeHandler = {});
    /// The sound loops too. A waiting handler and the text stay.
    void playInLoop(std::string_view animationName);
    void stop();

    const Ref<IArmature>& armature() const { return _armature; }

private:
    void onDestroy() override { stop(); }
    void playSoundOf(std::string_view animationName, int loops);

    Ref<IArmature> _armature;
    Ref<ISoundPlayer> _soundPlayer;
    Ref<LocalizedTextField> _textField;
    std::map<std::string, Ref<Sound>, std::less<>> _sounds;
    std::map<std::string, std::string, std::less<>> _texts;
};

} // namespace lunko
